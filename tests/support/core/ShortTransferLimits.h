#pragma once

// While it lives, requests give up on a server that sends too slowly after two seconds instead
// of thirty, so that a test of a trickling server ends soon. Threads created meanwhile keep it.

#include "core/net/Download.h"

class TShortTransferLimits
{
public:
    TShortTransferLimits() : m_usual(TransferLimits())
    {
        TTransferLimits shorter = m_usual;
        shorter.slowSeconds = 2;
        SetTransferLimits(shorter);
    }
    ~TShortTransferLimits() { SetTransferLimits(m_usual); }
    TShortTransferLimits(const TShortTransferLimits &) = delete;
    TShortTransferLimits &operator=(const TShortTransferLimits &) = delete;

private:
    const TTransferLimits m_usual;
};
