#pragma once
// The stock categories in a combo box, as the sales counter and the stock entry offer them.
class QComboBox;

namespace lhj {

// Empties the combo, then adds, in file order, the 分类名称 of every category of 分类 whose 大类
// is "进存销" exactly and whose name is not empty. Duplicates are kept, nothing is sorted, and
// nothing is chosen afterwards (the combo's text stays empty).
void FillStockCategoryCombo(QComboBox &combo);

}   // namespace lhj
