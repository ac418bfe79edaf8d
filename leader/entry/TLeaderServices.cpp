/*
 * Bundles the dialogs, the document and the suggestions for a game edit.
 */
#include "leader/entry/TLeaderServices.h"

#include "leader/document/TLeaderDocument.h"

namespace Leader {

TGameEditServices TLeaderServices::Edit() const
{
    return {dialogs, document, suggestions};
}

} // namespace Leader
