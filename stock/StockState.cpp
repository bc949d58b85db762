/*
 * Holds the one state object the stock windows share, built on first use.
 */
#include "stock/StockState.h"

namespace lhj {

StockState &TheStockState() {
    static StockState state;
    return state;
}

}   // namespace lhj
