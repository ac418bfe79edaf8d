#pragma once

// While one of these lives, requests run under changed transfer limits, so that a test of a
// trickling server or of an oversized reply ends soon and needs no large reply. Threads created
// meanwhile keep them.

#include "core/net/Download.h"

class TScopedTransferLimits
{
public:
    explicit TScopedTransferLimits(const TTransferLimits &limits) : m_usual(TransferLimits())
    {
        SetTransferLimits(limits);
    }
    ~TScopedTransferLimits() { SetTransferLimits(m_usual); }
    TScopedTransferLimits(const TScopedTransferLimits &) = delete;
    TScopedTransferLimits &operator=(const TScopedTransferLimits &) = delete;

private:
    const TTransferLimits m_usual;
};

// Requests give up on a server that sends too slowly after two seconds instead of thirty.
class TShortTransferLimits : public TScopedTransferLimits
{
public:
    TShortTransferLimits() : TScopedTransferLimits(Changed()) {}

private:
    static TTransferLimits Changed()
    {
        TTransferLimits limits = TransferLimits();
        limits.slowSeconds = 2;
        return limits;
    }
};

// Replies longer than the given number of bytes are refused.
class TSmallReplyCap : public TScopedTransferLimits
{
public:
    explicit TSmallReplyCap(qsizetype maxReplyBytes) : TScopedTransferLimits(Changed(maxReplyBytes)) {}

private:
    static TTransferLimits Changed(qsizetype maxReplyBytes)
    {
        TTransferLimits limits = TransferLimits();
        limits.maxReplyBytes = maxReplyBytes;
        return limits;
    }
};
