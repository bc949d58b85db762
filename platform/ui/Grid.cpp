#include "ui/Grid.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QColor>
#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <sys/mman.h>
#include <vector>

namespace lhj {

namespace {

constexpr unsigned kWhite = 0xFFFFFF;
constexpr int kDefaultColumnWidth = 80;

QColor ColorOf(unsigned bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

// Short texts of these characters (the texts of numbers, mostly) are held inside their cell.
constexpr char kPackedCharacters[] = "0123456789.-e+:";
constexpr int kPackedLongest = 15;

// Rows of cells in blocks of kBlockRows rows: the cells of a row lie side by side, and adding
// rows never moves the rows already there. Every cell of a row added is 0.
class CellRows {
public:
    using Cell = uint64_t;

    explicit CellRows(int columns = 0) : columns_(columns) {}
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    Cell *row(int r) { return blocks_[size_t(r) >> kShift].get() + size_t(r & kMask) * size_t(columns_); }
    const Cell *row(int r) const { return blocks_[size_t(r) >> kShift].get() + size_t(r & kMask) * size_t(columns_); }
    // Rows cut are forgotten: their cells must have been released. (Every cell of a block past
    // the last row is 0.)
    void resize(int rows) {
        const size_t blocks = (size_t(rows) + kMask) >> kShift;
        if (rows >= rows_ && blocks <= blocks_.size()) {   // the rows are there, all 0
            rows_ = rows;
            return;
        }
        for (int r = rows; r < rows_ && (size_t(r) >> kShift) < blocks; ++r) std::fill_n(row(r), columns_, 0);
        blocks_.resize(std::min(blocks, blocks_.size()));
        while (blocks_.size() < blocks) blocks_.emplace_back(NewBlock(), Free{blockBytes()});
        rows_ = rows;
    }
    void append() {
        if (size_t(rows_) + 1 <= blocks_.size() << kShift)
            ++rows_;
        else
            resize(rows_ + 1);
    }
    // One row of 0 cells before row `at`: the rows from there on move down one.
    void insert(int at) {
        resize(rows_ + 1);
        const size_t width = size_t(columns_) * sizeof(Cell);
        for (int r = rows_ - 1; r > at;) {
            // The rows of r's block from max(at, the block's first row) move down as one.
            const int first = std::max(at, r & ~kMask);
            if (r > first) std::memmove(row(first + 1), row(first), width * size_t(r - first));
            if (first > at) std::memcpy(row(first), row(first - 1), width);
            r = first - 1;
        }
        std::fill_n(row(at), columns_, 0);
    }

private:
    static constexpr int kShift = 12;
    static constexpr int kMask = (1 << kShift) - 1;
    // Blocks are mapped from the system, not taken from the heap, so that a block given back
    // (rows cut) is memory given back; their pages are zero and mapped at once (taking them one
    // fault at a time as the rows are written costs more than writing them).
    size_t blockBytes() const { return size_t(kMask + 1) * size_t(std::max(columns_, 1)) * sizeof(Cell); }
    Cell *NewBlock() const {
        void *block =
            ::mmap(nullptr, blockBytes(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (block == MAP_FAILED) throw std::bad_alloc();
        return static_cast<Cell *>(block);
    }
    struct Free {
        size_t bytes;
        void operator()(Cell *cells) const { ::munmap(cells, bytes); }
    };
    int rows_ = 0;
    int columns_ = 0;
    std::vector<std::unique_ptr<Cell[], Free>> blocks_;
};

// The cells and their colours, in an array that exists only once some cell is not white. A
// cell is eight bytes: 0 is the empty text; an odd cell holds up to kPackedLongest characters
// of kPackedCharacters itself, four bits each; an even one is twice the number of a text in the
// table of shared texts, where each distinct text is held once, for as long as some cell
// shows it.
class Cells {
public:
    using Cell = CellRows::Cell;

    Cells() {
        for (int i = 0; kPackedCharacters[i]; ++i) codes_[uchar(kPackedCharacters[i])] = uint8_t(i + 1);
    }

    int rows() const { return cells_.rows(); }
    int columns() const { return cells_.columns(); }
    bool contains(int row, int column) const { return row >= 0 && row < rows() && column >= 0 && column < columns(); }

    QString text(int row, int column) const { return Decode(cells_.row(row)[column]); }
    // The cell's new content (a shared text counted as used once more) in place of the old.
    template <typename Text>
    [[gnu::always_inline]] void setText(int row, int column, const Text &text) {
        setText(cells_.row(row)[column], text);
    }
    template <typename Text>
    [[gnu::always_inline]] void setText(Cell &held, const Text &text) {
        const Cell cell = Encode(text);
        if (cell == held) return;   // a refill writing what the cell shows already
        Use(cell);
        Release(held);
        held = cell;
    }
    Cell *row(int row) { return cells_.row(row); }
    unsigned colour(int row, int column) const { return colours_.empty() ? kWhite : colours_[at(row, column)]; }
    void setColours(int row, int column1, int column2, unsigned bgr) {
        if (colours_.empty()) {
            if (bgr == kWhite) return;
            colours_.assign(size_t(rows()) * size_t(columns()), kWhite);
        }
        std::fill(colours_.begin() + std::ptrdiff_t(at(row, column1)),
                  colours_.begin() + std::ptrdiff_t(at(row, column2)) + 1, bgr);
    }

    void setRows(int rows) {
        for (int r = rows; r < this->rows(); ++r)
            for (int c = 0; c < columns(); ++c) Release(cells_.row(r)[c]);
        cells_.resize(rows);
        if (!colours_.empty()) colours_.resize(size_t(rows) * size_t(columns()), kWhite);
    }
    void appendRow() {
        cells_.append();
        if (!colours_.empty()) colours_.resize(size_t(rows()) * size_t(columns()), kWhite);
    }
    void insertRow(int row) {
        cells_.insert(row);
        if (!colours_.empty())
            colours_.insert(colours_.begin() + std::ptrdiff_t(at(row, 0)), size_t(columns()), kWhite);
    }
    // Keeps the cells of the columns that remain; new columns are empty and white.
    void setColumns(int columns) {
        CellRows cells(columns);
        cells.resize(rows());
        std::vector<unsigned> colours(colours_.empty() ? 0 : size_t(rows()) * size_t(columns), kWhite);
        for (int r = 0; r < rows(); ++r) {
            for (int c = 0; c < this->columns(); ++c) {
                if (c >= columns) {
                    Release(cells_.row(r)[c]);
                    continue;
                }
                cells.row(r)[c] = cells_.row(r)[c];
                if (!colours.empty()) colours[size_t(r) * size_t(columns) + size_t(c)] = colours_[at(r, c)];
            }
        }
        cells_ = std::move(cells);
        colours_.swap(colours);
    }

private:
    size_t at(int row, int column) const { return size_t(row) * size_t(columns()) + size_t(column); }

    bool Pack(QStringView text, Cell &cell) const {
        const qsizetype size = text.size();
        if (size > kPackedLongest) return false;
        const char16_t *units = text.utf16();
        Cell packed = 0;
        for (qsizetype i = size; i-- > 0;) {   // from the last unit: each code moves those after it up
            const unsigned unit = units[i];
            if (unit >= 128 || !codes_[unit]) return false;
            packed = packed << 4 | codes_[unit];
        }
        cell = packed << 4 | 1;
        return true;
    }
    static QString Unpack(Cell cell) {
        char16_t units[kPackedLongest];
        qsizetype size = 0;
        for (cell >>= 4; cell & 0xF; cell >>= 4) units[size++] = char16_t(kPackedCharacters[(cell & 0xF) - 1]);
        return QString(reinterpret_cast<const QChar *>(units), size);
    }

    QString Decode(Cell cell) const {
        if (cell == 0) return QString();
        if (cell & 1) return Unpack(cell);
        return shared_[size_t(cell >> 1)].text;
    }
    [[gnu::always_inline]] Cell Encode(const QString &text) {
        if (text.isEmpty()) return 0;
        // A number's text (it starts with a character of its own) goes into its cell.
        Cell cell = 0;
        if (text.front().unicode() < 128 && Pack(text, cell)) return cell;
        // The same string as a cell shows already (a fill hands the same string to many rows):
        // found by where its characters are, without reading them.
        // (The place is kept beside the number, so that a string met for the first time costs
        // no look at the shared texts; the shared text is still what says the place is its.)
        const QChar *where = text.constData();
        Seen &seen = byPlace_[(reinterpret_cast<uintptr_t>(where) * 0x9E3779B97F4A7C15ULL) >> (64 - kRecentBits)];
        if (seen.where == where && seen.size == text.size() && shared_[seen.index].text.constData() == where)
            return SharedCell(seen.index);
        const uint32_t index = Find(text, [&] { return text; });
        // An equal text found: it is held as this string from now on, so that the next cells
        // given this string find it by its place.
        if (shared_[index].text.constData() != where) shared_[index].text = text;
        seen = {where, text.size(), index};
        return SharedCell(index);
    }
    [[gnu::always_inline]] Cell Encode(QStringView text) {
        Cell cell = 0;
        if (text.isEmpty() || Pack(text, cell)) return cell;
        return SharedCell(Find(text, [&] { return text.toString(); }));
    }
    static Cell SharedCell(uint32_t index) { return Cell(index) << 1; }
    // The number of an equal shared text, or of a new one made by `make` (unused until a cell
    // takes it): a small table indexed by a hash of the text keeps the numbers of the texts met
    // last.
    template <typename Make>
    uint32_t Find(QStringView text, Make make) {
        uint32_t hash = 2166136261u;   // FNV-1a over the UTF-16 units
        for (QChar c : text) hash = (hash ^ c.unicode()) * 16777619u;
        Known &known = byText_[hash & ((1u << kRecentBits) - 1)];
        if (known.index && known.hash == hash && shared_[known.index].text == text) return known.index;
        uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = uint32_t(shared_.size());
            shared_.emplace_back();
        }
        shared_[index].text = make();
        known = {hash, index};
        return index;
    }
    void Use(Cell cell) {
        if (cell != 0 && !(cell & 1)) ++shared_[size_t(cell >> 1)].uses;
    }
    void Release(Cell cell) {
        if (cell == 0 || (cell & 1)) return;
        SharedText &t = shared_[size_t(cell >> 1)];
        if (--t.uses > 0) return;
        t.text = QString();
        free_.push_back(uint32_t(cell >> 1));
    }

    struct SharedText {
        QString text;
        uint32_t uses = 0;
    };
    static constexpr int kRecentBits = 12;

    CellRows cells_;
    std::vector<unsigned> colours_;
    std::vector<SharedText> shared_ = std::vector<SharedText>(1);   // text 0 is never used
    std::vector<uint32_t> free_;                                    // numbers of unused texts
    struct Seen {                                                   // a string met last at its place
        const QChar *where = nullptr;
        qsizetype size = 0;
        uint32_t index = 0;
    };
    struct Known {   // a text met last with its hash
        uint32_t hash = 0;
        uint32_t index = 0;
    };
    std::vector<Seen> byPlace_ = std::vector<Seen>(size_t(1) << kRecentBits);
    std::vector<Known> byText_ = std::vector<Known>(size_t(1) << kRecentBits);
    uint8_t codes_[128] = {};
};

// The view's window on the rows. It reports only the rows and columns it has announced to the
// view (`viewRows`, `viewColumns`), so the view never sees a count change outside the model's
// signals; the rows themselves may already hold more (or fewer) until the next flush.
class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(const Cells &cells, QObject *parent) : QAbstractTableModel(parent), cells_(cells) {}

    int viewRows = 0;   // data rows shown (grid rows 1..viewRows)
    int viewColumns = 0;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : viewRows; }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : viewColumns;
    }
    QVariant data(const QModelIndex &index, int role) const override {
        return cellData(index.row() + 1, index.column(), role);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal) return QVariant();
        return cellData(0, section, role);
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    void beginReset() { beginResetModel(); }
    void endReset() { endResetModel(); }
    void beginInsert(int first, int last) { beginInsertRows(QModelIndex(), first, last); }
    void endInsert() { endInsertRows(); }

private:
    QVariant cellData(int row, int column, int role) const {
        if (!cells_.contains(row, column)) return QVariant();
        if (role == Qt::DisplayRole) return cells_.text(row, column);
        if (role == Qt::BackgroundRole) {
            const unsigned bgr = cells_.colour(row, column);
            if (bgr != kWhite) return QBrush(ColorOf(bgr));
        }
        return QVariant();
    }

    const Cells &cells_;
};

}   // namespace

struct Grid::Impl : public QObject {
    Grid *q;
    Cells cells;
    std::vector<int> widths;
    // Both are -1 while there are no rows; otherwise the row is a valid grid row, and the column
    // is 0 when there are no columns.
    int cursorRow = -1;
    int cursorColumn = -1;

    GridModel *model = nullptr;
    QTableView *view = nullptr;

    // Changes not yet handed to the view.
    bool flushQueued = false;
    bool needReset = false;
    bool headerDirty = false;
    // INT_MAX and -1 stand for an empty range, so min and max can widen it without a special first
    // case.
    int dirtyFirst = INT_MAX;   // data rows (grid row numbers) whose cells changed
    int dirtyLast = -1;
    // Set while the grid itself moves the view's current cell, so that cursorFromView ignores the
    // resulting signal.
    bool applyingCursor = false;

    explicit Impl(Grid *grid) : q(grid) {}

    int rowTotal() const { return cells.rows(); }
    int columnTotal() const { return cells.columns(); }

    void queueFlush() {
        if (flushQueued) return;
        flushQueued = true;
        QMetaObject::invokeMethod(
            model, [this] { flush(); }, Qt::QueuedConnection);
    }

    void markCells(int first, int last) {
        // Rows the view has not been told of yet (a fill's new rows) and changes that end in a
        // reset are read afresh when handed over: nothing to note.
        if (first > model->viewRows || needReset) {
            queueFlush();
            return;
        }
        if (first == 0) headerDirty = true;
        first = std::max(first, 1);
        if (last >= first) {
            dirtyFirst = std::min(dirtyFirst, first);
            dirtyLast = std::max(dirtyLast, last);
        }
        queueFlush();
    }

    void markStructure() {
        needReset = true;
        queueFlush();
    }

    void normaliseCursor() {
        if (rowTotal() == 0) {
            cursorRow = cursorColumn = -1;
            return;
        }
        if (cursorRow < 0) {
            cursorRow = 0;
            cursorColumn = 0;
        }
        cursorRow = std::min(cursorRow, rowTotal() - 1);
        cursorColumn = std::clamp(cursorColumn, 0, std::max(0, columnTotal() - 1));
    }

    void applyWidths() {
        QHeaderView *header = view->horizontalHeader();
        for (int c = 0; c < model->viewColumns; ++c) header->resizeSection(c, widths[size_t(c)]);
    }

    // Hands every pending change to the view: one reset after structural changes, else one
    // insertion of the appended rows and one data change over the changed rows.
    void flush() {
        flushQueued = false;
        const int dataRows = std::max(0, rowTotal() - 1);
        const int columns = columnTotal();
        const bool reset = needReset || model->viewColumns != columns || dataRows < model->viewRows;
        if (reset) {
            model->beginReset();
            model->viewRows = dataRows;
            model->viewColumns = columns;
            model->endReset();
            applyWidths();
        } else {
            const int shown = model->viewRows;
            if (dataRows > shown) {
                model->beginInsert(shown, dataRows - 1);
                model->viewRows = dataRows;
                model->endInsert();
            }
            const int last = std::min(dirtyLast, shown);
            if (columns > 0 && dirtyFirst <= last)
                emit model->dataChanged(model->index(dirtyFirst - 1, 0), model->index(last - 1, columns - 1));
        }
        if (headerDirty && columns > 0) emit model->headerDataChanged(Qt::Horizontal, 0, columns - 1);
        view->horizontalHeader()->setVisible(rowTotal() > 0 && columns > 0);
        needReset = headerDirty = false;
        dirtyFirst = INT_MAX;
        dirtyLast = -1;
        if (reset) applyCursor(false);
    }

    void applyCursor(bool scroll) {
        applyingCursor = true;
        if (cursorRow >= 1 && cursorRow <= model->viewRows && cursorColumn < model->viewColumns) {
            const QModelIndex index = model->index(cursorRow - 1, cursorColumn);
            view->setCurrentIndex(index);
            if (scroll) scrollToCursor();
        } else {
            view->selectionModel()->clear();
            if (scroll && cursorRow == 0) scrollToCursor();
        }
        applyingCursor = false;
    }

    // Brings the cursor's row into view. A view that is not shown has no size to scroll in
    // (it would put the row at the top), so it scrolls once it is shown and laid out.
    bool scrollPending = false;
    int showRow = -1;   // a row to bring into view with the cursor, then forgotten
    void scrollToCursor() {
        if (!view->isVisible()) {
            scrollPending = true;
            return;
        }
        scrollPending = false;
        if (showRow >= 1 && showRow <= model->viewRows) view->scrollTo(model->index(showRow - 1, 0));
        showRow = -1;
        if (cursorRow >= 1 && cursorRow <= model->viewRows && cursorColumn < model->viewColumns)
            view->scrollTo(model->index(cursorRow - 1, cursorColumn));
        else if (cursorRow == 0)
            view->scrollToTop();
    }

    void cursorFromView(const QModelIndex &current) {
        if (applyingCursor || !current.isValid()) return;
        cursorRow = current.row() + 1;
        cursorColumn = current.column();
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show && watched == view && scrollPending)
            QMetaObject::invokeMethod(
                model,
                [this] {
                    flush();
                    scrollToCursor();
                },
                Qt::QueuedConnection);
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) return false;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint pos = mouse->position().toPoint();
        const bool right = mouse->button() == Qt::RightButton;
        if (watched == view->horizontalHeader()->viewport()) {
            // Row 0 is drawn by the header: a press puts the cursor on its cell.
            const int column = view->horizontalHeader()->logicalIndexAt(pos);
            if (column < 0 || rowTotal() == 0) return false;
            if (right || mouse->button() == Qt::LeftButton) q->setCursorCell(0, column);
            if (right && type == QEvent::MouseButtonPress)
                emit q->cellRightClicked();
            else if (!right && type == QEvent::MouseButtonDblClick)
                emit q->cellDoubleClicked();
            return false;
        }
        if (watched == view->viewport() && right && type == QEvent::MouseButtonPress) {
            const QModelIndex index = view->indexAt(pos);
            if (index.isValid()) {
                q->setCursorCell(index.row() + 1, index.column());
                emit q->cellRightClicked();
            }
            return true;
        }
        return false;
    }
};

Grid::Grid(QWidget *parent) : QWidget(parent), d(new Impl(this)) {
    d->view = new QTableView(this);
    d->model = new GridModel(d->cells, d->view);
    d->view->setModel(d->model);
    d->view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    d->view->setSortingEnabled(false);
    d->view->setSelectionMode(QAbstractItemView::SingleSelection);
    d->view->setSelectionBehavior(QAbstractItemView::SelectRows);
    d->view->setWordWrap(false);
    d->view->setTabKeyNavigation(false);

    QHeaderView *rowsHeader = d->view->verticalHeader();
    rowsHeader->hide();
    rowsHeader->setSectionResizeMode(QHeaderView::Fixed);
    rowsHeader->setMinimumSectionSize(0);
    rowsHeader->setDefaultSectionSize(fontMetrics().height() + 6);

    QHeaderView *header = d->view->horizontalHeader();
    header->setSectionsClickable(false);   // a press must not select a column
    header->setSectionsMovable(false);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(0);
    header->setDefaultSectionSize(kDefaultColumnWidth);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->hide();
    // A width the user drags is the column's width from then on.
    connect(header, &QHeaderView::sectionResized, d, [this](int column, int, int size) {
        if (column >= 0 && size_t(column) < d->widths.size()) d->widths[size_t(column)] = size;
    });
    header->viewport()->installEventFilter(d);
    d->view->viewport()->installEventFilter(d);
    d->view->installEventFilter(d);

    connect(d->view->selectionModel(), &QItemSelectionModel::currentChanged, d,
            [this](const QModelIndex &current) { d->cursorFromView(current); });
    connect(d->view, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        setCursorCell(index.row() + 1, index.column());
        emit cellDoubleClicked();
    });

    setFocusProxy(d->view);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->view);
}

Grid::~Grid() {
    delete d->view;   // the model goes with it, before the rows it reads
    delete d;
}

int Grid::rowCount() const { return d->rowTotal(); }

void Grid::setRowCount(int rows) {
    rows = std::max(rows, 0);
    if (rows == d->rowTotal()) return;
    if (rows < d->rowTotal()) d->markStructure();
    d->cells.setRows(rows);
    d->normaliseCursor();
    d->queueFlush();
}

int Grid::columnCount() const { return d->columnTotal(); }

void Grid::setColumnCount(int columns) {
    columns = std::max(columns, 0);
    if (columns == d->columnTotal()) return;
    d->cells.setColumns(columns);
    d->widths.resize(size_t(columns), kDefaultColumnWidth);
    d->normaliseCursor();
    d->markStructure();
}

int Grid::columnWidth(int column) const {
    if (column < 0 || column >= d->columnTotal()) return 0;
    return d->widths[size_t(column)];
}

void Grid::setColumnWidth(int column, int width) {
    if (column < 0 || column >= d->columnTotal()) return;
    width = std::max(width, 0);
    d->widths[size_t(column)] = width;
    if (column < d->model->viewColumns && !d->needReset) d->view->horizontalHeader()->resizeSection(column, width);
}

QString Grid::cellText(int row, int column) const {
    return d->cells.contains(row, column) ? d->cells.text(row, column) : QString();
}

void Grid::setCellText(int row, int column, const QString &text) {
    if (!d->cells.contains(row, column)) return;
    d->cells.setText(row, column, text);
    d->markCells(row, row);
}

void Grid::setRowTexts(int row, const QStringList &texts) {
    if (!d->cells.contains(row, 0)) return;
    const qsizetype count = std::min<qsizetype>(texts.size(), d->columnTotal());
    for (qsizetype c = 0; c < count; ++c) d->cells.setText(row, int(c), texts.at(c));
    d->markCells(row, row);
}

void Grid::moveRowTexts(int row, std::span<QString> texts) {
    if (!d->cells.contains(row, 0)) return;
    const size_t count = std::min(texts.size(), size_t(d->columnTotal()));
    for (size_t c = 0; c < count; ++c) d->cells.setText(row, int(c), texts[c]);
    d->markCells(row, row);
}

void Grid::setRowCells(int row, std::initializer_list<CellText> cells) {
    if (!d->cells.contains(row, 0)) return;
    const size_t count = std::min(cells.size(), size_t(d->columnTotal()));
    uint64_t *held = d->cells.row(row);
    for (const CellText &cell : std::span(cells.begin(), count)) {
        if (cell.text_)
            d->cells.setText(*held++, *cell.text_);
        else
            d->cells.setText(*held++, cell.number_);
    }
    d->markCells(row, row);
}

unsigned Grid::cellColor(int row, int column) const {
    return d->cells.contains(row, column) ? d->cells.colour(row, column) : kWhite;
}

void Grid::setBlockColor(int row1, int column1, int row2, int column2, unsigned bgr) {
    bgr &= 0xFFFFFF;
    if (row1 > row2) std::swap(row1, row2);
    if (column1 > column2) std::swap(column1, column2);
    row1 = std::max(row1, 0);
    column1 = std::max(column1, 0);
    row2 = std::min(row2, d->rowTotal() - 1);
    column2 = std::min(column2, d->columnTotal() - 1);
    if (row1 > row2 || column1 > column2) return;
    for (int row = row1; row <= row2; ++row) d->cells.setColours(row, column1, column2, bgr);
    d->markCells(row1, row2);
}

void Grid::appendRow() {
    d->cells.appendRow();
    if (d->cursorRow < 0) d->normaliseCursor();
    d->queueFlush();
}

void Grid::insertRow(int row) {
    row = std::clamp(row, 0, d->rowTotal());
    if (row == d->rowTotal()) {
        appendRow();
        return;
    }
    if (row == 0) {
        d->cells.insertRow(0);
        d->markStructure();
    } else {
        // Hand over what is pending, then announce the one row where it goes.
        d->flush();
        d->model->beginInsert(row - 1, row - 1);
        d->cells.insertRow(row);
        d->model->viewRows += 1;
        d->model->endInsert();
    }
    // The cursor keeps its row number; the view's current cell moved with its row, so it is
    // put back where the cursor is.
    d->normaliseCursor();
    if (row > 0) d->applyCursor(false);
}

int Grid::cursorRow() const { return d->cursorRow; }

int Grid::cursorColumn() const { return d->cursorColumn; }

// Passing -1 also drops a row that an earlier call left waiting to be shown.
void Grid::setCursorCell(int row, int column) { setCursorCell(row, column, -1); }

void Grid::setCursorCell(int row, int column, int showRow) {
    if (d->rowTotal() == 0) return;
    d->showRow = showRow;
    d->cursorRow = std::clamp(row, 0, d->rowTotal() - 1);
    d->cursorColumn = std::clamp(column, 0, std::max(0, d->columnTotal() - 1));
    d->flush();
    d->applyCursor(true);
}

QTableView *Grid::view() const {
    d->flush();
    return d->view;
}

}   // namespace lhj
