#pragma once
namespace lhj {

// Fills the stock page's entries of the application core's hooks table (app/Hooks.h): the
// refresh of the main toolbar's "进 存 销" (the sales list), the tab change of 公司选择夹, and the
// toolbar and grid events of the three lists.
void InstallStockHooks();

}   // namespace lhj
