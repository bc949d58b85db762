#pragma once
namespace lhj {

// Fills the hooks of the phone-book, favourites and notepad pages (app/Hooks.h): each list's
// refresh, tab change, toolbar and grid events.
void InstallBookHooks();

}   // namespace lhj
