#pragma once
// The program's skin: its own style sheet for the whole application, switched on and off.

namespace lhj {

void SkinH_Attach();   // the program's style sheet on every widget of the application
void SkinH_Detach();   // the plain platform style
bool IsSkinAttached();

}   // namespace lhj
