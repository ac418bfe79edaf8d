#pragma once

// The pictures of Ravo32's commands.

namespace Ravo {

class TMainActions;

// Gives every command its picture and every switch the check box.
void AssignCommandIcons(TMainActions &actions);

} // namespace Ravo
