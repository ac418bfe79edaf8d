#include "TLeaderServices.h"

#include "TLeaderDocument.h"

namespace Leader {

TGameEditServices TLeaderServices::Edit() const
{
    return {dialogs, document, suggestions};
}

} // namespace Leader
