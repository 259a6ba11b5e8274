/*
 * Shows the photos of the player's folders as a grid of thumbnails and deals out photos for new
 * games in a kept order. A reader lists the folders and makes thumbnails in the background; the
 * listing comes back as a queued call, the thumbnails through a list under a mutex that a timer
 * empties into the model. The order needs two things that arrive independently, the stored order
 * from the recorder's thread and the listing, and is brought up to date once both are there. Each
 * reading has a number, and results carrying an older number are dropped. The view paints from a
 * kept image and redraws in it just the regions marked stale.
 */
#include "FormPictures.h"

#include <QCheckBox>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "GameSettings.h"
#include "desktop/Command.h"
#include "picture/QtPicture.h"
#include "records/GameRecorder.h"
#include "widgets/WindowSetUp.h"

namespace {

// How often the thumbnails made meanwhile are shown: one repaint for many of them.
constexpr int DrainMilliseconds = 100;

// The plain placeholder of a photo that cannot be read: a grey frame crossed out.
QPixmap UnreadableIcon(int side)
{
    // Icons are 4:3, so a side of 128 gives 128 by 96.
    QImage image(side, side * 3 / 4, QImage::Format_RGB32);
    image.fill(QColor(224, 224, 224));
    QPainter painter(&image);
    painter.setPen(QPen(QColor(128, 128, 128), 3));
    // The frame is inset because its pen is 3 wide and centred on the line: at a width of 128 the
    // edges run at x = 1 and x = 126 and cover 0 to 2 and 125 to 127, so nothing is cut off.
    painter.drawRect(image.rect().adjusted(1, 1, -2, -2));
    painter.setPen(QPen(QColor(176, 0, 0), 5));
    // With a side of 128 this takes 32 off left and right and 16 off top and bottom of 128 by 96,
    // which leaves a square of 64 by 64 for the cross.
    const QRect inner = image.rect().adjusted(side / 4, side / 8, -side / 4, -side / 8);
    painter.drawLine(inner.topLeft(), inner.bottomRight());
    painter.drawLine(inner.topRight(), inner.bottomLeft());
    painter.end();
    return QPixmap::fromImage(image);
}

// The transparent icon of a photo whose thumbnail is still to come. It has the same 4:3 shape as
// the placeholder of an unreadable photo, so the name below it stands at the same height.
QPixmap BlankIcon(int side)
{
    QPixmap blank(side, side * 3 / 4);
    blank.fill(Qt::transparent);
    return blank;
}

// The folders in the file system's own encoding, as the reader takes them. Paths that come back
// are turned into QString with QFile::decodeName, the inverse, so that one photo has the same
// spelling in the model and in the order.
std::vector<std::string> LocalPaths(const QStringList& folders)
{
    std::vector<std::string> paths;
    for (const QString& folder : folders)
        paths.push_back(QFile::encodeName(folder).toStdString());
    return paths;
}

}  // namespace

AlbumModel::AlbumModel(QObject* parent)
    : QAbstractListModel(parent), pending_(BlankIcon(IconSide)), unreadable_(UnreadableIcon(IconSide))
{
}

// A flat list: an item has no children, so any valid parent has no rows.
int AlbumModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(items_.size());
}

QVariant AlbumModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(items_.size()))
        return {};
    const Item& item = items_[std::size_t(index.row())];
    // An item has three states: not done (the pending icon), done with an icon, and done with a
    // null icon, which means unreadable. Unreadable() and SetThumbnail() rely on the same reading
    // of the two fields.
    const bool unreadable = item.done && item.icon.isNull();
    switch (role) {
    case Qt::DisplayRole: return item.name;
    case Qt::DecorationRole: return unreadable ? unreadable_ : item.done ? item.icon : pending_;
    case Qt::ToolTipRole: return unreadable ? item.failure : QDir::toNativeSeparators(item.path);
    case Qt::AccessibleDescriptionRole: return unreadable ? tr("Cannot be read: %1").arg(item.failure) : QString();
    case PathRole: return item.path;
    case UnreadableRole: return unreadable;
    default: return {};
    }
}

// Replaces all the photos, each back in the pending state. Rows follow the order of the paths, and
// thumbnails are later addressed by row, so the paths must come in the order in which the reader
// listed them.
void AlbumModel::SetPhotos(const QStringList& paths)
{
    beginResetModel();
    items_.clear();
    rows_.clear();
    items_.reserve(std::size_t(paths.size()));
    for (const QString& path : paths) {
        rows_.insert(path, int(items_.size()));
        items_.push_back({path, QFileInfo(path).fileName(), {}, {}, false});
    }
    endResetModel();
}

// True just for a photo whose thumbnail was tried and failed. A path not in the model, or one
// still pending, counts as readable, so a caller must still be ready for the file to fail.
bool AlbumModel::Unreadable(const QString& path) const
{
    const auto row = rows_.constFind(path);
    return row != rows_.constEnd() && items_[std::size_t(*row)].done && items_[std::size_t(*row)].icon.isNull();
}

// Ends the pending state of one row. A null image marks the photo as unreadable, with the failure
// as its tool tip. The pixmap is made here because this runs on the window's thread; the reader's
// thread hands over a QImage.
void AlbumModel::SetThumbnail(int row, const QImage& image, const QString& failure)
{
    if (row < 0 || row >= int(items_.size()))
        return;
    Item& item = items_[std::size_t(row)];
    item.icon = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
    item.failure = failure;
    item.done = true;
    const QModelIndex changed = index(row);
    // The icon, the tool tip, the spoken description and the unreadable mark all depend on the
    // fields just set; the name and the path do not.
    emit dataChanged(changed, changed, {Qt::DecorationRole, Qt::ToolTipRole, Qt::AccessibleDescriptionRole, UnreadableRole});
}

AlbumView::AlbumView(QWidget* parent) : QListView(parent) {}

// Marks everything visible for redrawing in the kept image. This asks for no repaint by itself:
// the overrides below mark first and then call the base class, which schedules the painting.
void AlbumView::AllStale()
{
    stale_ = QRegion(viewport()->rect());
}

// Marks one item where it stands in the present layout. An invalid index has an empty rectangle
// and adds nothing.
void AlbumView::Stale(const QModelIndex& index)
{
    stale_ += visualRect(index);
}

// Brings the kept image up to date and copies the exposed parts of it. Everything stale is
// redrawn, even outside the event's region, and reaches the screen there with a later paint event.
void AlbumView::paintEvent(QPaintEvent* event)
{
    QWidget* view = viewport();
    const qreal ratio = view->devicePixelRatioF();
    // The image is held in device pixels: a viewport of 800 by 600 at a ratio of 1.5 needs 1200 by
    // 900. A new size or ratio gives a new image with undefined content, hence all of it is marked
    // stale.
    const QSize size = view->size() * ratio;
    if (drawn_.size() != size) {
        drawn_ = QImage(size, QImage::Format_RGB32);  // the viewport is opaque
        drawn_.setDevicePixelRatio(ratio);
        AllStale();
    }
    if (!stale_.isEmpty())
        DrawStale();
    QPainter painter(view);
    // The image is opaque, so its pixels replace what is there and need no blending.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The target rectangle is in logical pixels and the source in device pixels: at a ratio of
    // 1.5, the rectangle at (10, 20) of 100 by 40 is taken from (15, 30), 150 by 60.
    for (const QRect& rect : event->region())
        painter.drawImage(rect, drawn_, QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio));
}

// The items in the stale region drawn into the kept picture, over the view's background, as the list
// view draws them: the delegate with the item's options and states.
void AlbumView::DrawStale()
{
    const QRegion stale = stale_ & viewport()->rect();
    // Emptied before the drawing, so that a mark made while the delegates paint is kept for the
    // next paint event.
    stale_ = QRegion();
    QPainter painter(&drawn_);
    // The clip protects the neighbours: an item that touches the stale region is painted whole,
    // but just its stale part may change, since the background was cleared there alone.
    painter.setClipRegion(stale);
    painter.fillRect(stale.boundingRect(), viewport()->palette().brush(viewport()->backgroundRole()));
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const bool active = isActiveWindow();
    const QModelIndex current = currentIndex();
    const QModelIndex hovered = viewport()->underMouse() ? indexAt(viewport()->mapFromGlobal(QCursor::pos())) : QModelIndex();
    const QRect bounds = stale.boundingRect();
    for (int row = 0; row < model()->rowCount(rootIndex()); ++row) {
        const QModelIndex index = model()->index(row, 0, rootIndex());
        const QRect rect = visualRect(index);
        // The bounding rectangle rules out most rows cheaply; the region itself then decides,
        // because two stale items far apart have a bounding rectangle that also covers the fresh
        // ones between them.
        if (!rect.intersects(bounds) || !stale.intersects(rect))
            continue;
        QStyleOptionViewItem item = option;
        item.rect = rect;
        // The shared option describes the view, not an item. These three states are cleared and
        // then set from this index alone, so that no item takes over the view's own state.
        item.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
        if (selectionModel() && selectionModel()->isSelected(index))
            item.state |= QStyle::State_Selected;
        if (index == current && hasFocus())
            item.state |= QStyle::State_HasFocus;
        if (index == hovered)
            item.state |= QStyle::State_MouseOver;
        item.palette.setCurrentColorGroup(active ? QPalette::Active : QPalette::Inactive);
        itemDelegateForIndex(index)->paint(&painter, item, index);
    }
}

// A new layout may move any item, so no rectangle in the kept image can be relied on.
void AlbumView::doItemsLayout()
{
    AllStale();
    QListView::doItemsLayout();
}

// A thumbnail that arrives comes through here and costs the redrawing of its own cell, not of the
// whole view.
void AlbumView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
        Stale(model()->index(row, 0));
    QListView::dataChanged(topLeft, bottomRight, roles);
}

// Both sides are marked: the items that gain the highlight and those that lose it.
void AlbumView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    for (const QItemSelection& selection : {selected, deselected})
        for (const QModelIndex& index : selection.indexes())
            Stale(index);
    QListView::selectionChanged(selected, deselected);
}

void AlbumView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    Stale(current);
    Stale(previous);
    QListView::currentChanged(current, previous);
}

// The kept image is not shifted along with the contents; after a scroll it is drawn afresh at the
// new positions.
void AlbumView::scrollContentsBy(int dx, int dy)
{
    AllStale();
    QListView::scrollContentsBy(dx, dy);
}

void AlbumView::resizeEvent(QResizeEvent* event)
{
    AllStale();
    QListView::resizeEvent(event);
}

void AlbumView::focusInEvent(QFocusEvent* event)
{
    AllStale();
    QListView::focusInEvent(event);
}

void AlbumView::focusOutEvent(QFocusEvent* event)
{
    AllStale();
    QListView::focusOutEvent(event);
}

// Hovering and the window's activation change how DrawStale() draws items (the mouse-over state,
// the active or inactive colours) without any change in the model, so they have to be caught here.
bool AlbumView::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
    case QEvent::Leave:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        AllStale();
        break;
    default:
        break;
    }
    return QListView::viewportEvent(event);
}

// Font, palette, style and enabled state arrive as change events and can alter every item.
void AlbumView::changeEvent(QEvent* event)
{
    AllStale();
    QListView::changeEvent(event);
}

void AlbumView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    AllStale();
    QListView::rowsInserted(parent, start, end);
}

// AlbumModel::SetPhotos() resets the model and so comes through here.
void AlbumView::reset()
{
    AllStale();
    QListView::reset();
}

TfrmPictures::TfrmPictures(Desktop& desktop, GameSettings& settings, GameRecorder& recorder, RandomGenerator& random,
                           std::function<void(const QString&)> play, QWidget* parent)
    : QWidget(parent, Qt::Window),
      desktop_(desktop),
      settings_(settings),
      recorder_(recorder),
      random_(random),
      play_(std::move(play)),
      reader_(ThumbnailCache(ThumbnailRoot(), ThumbnailCache::Size::Normal), 2)
{
    model_ = new AlbumModel(this);

    auto* folderRow = new QHBoxLayout;
    lstFolders = new QListWidget(this);
    lstFolders->setObjectName("lstFolders");
    lstFolders->setAccessibleName(tr("Folders"));
    lstFolders->setMaximumHeight(80);
    btnAddFolder = new QPushButton(tr("Add folder…"), this);
    btnAddFolder->setObjectName("btnAddFolder");
    btnRemoveFolder = new QPushButton(tr("Remove folder"), this);
    btnRemoveFolder->setObjectName("btnRemoveFolder");
    auto* folderButtons = new QVBoxLayout;
    folderButtons->addWidget(btnAddFolder);
    folderButtons->addWidget(btnRemoveFolder);
    folderButtons->addStretch(1);
    auto* foldersLabel = new QLabel(tr("&Folders:"), this);
    foldersLabel->setBuddy(lstFolders);
    folderRow->addWidget(foldersLabel);
    folderRow->addWidget(lstFolders, 1);
    folderRow->addLayout(folderButtons);

    lvPhotos = new AlbumView(this);
    lvPhotos->setObjectName("lvPhotos");
    lvPhotos->setAccessibleName(tr("Photos"));
    lvPhotos->setViewMode(QListView::IconMode);
    lvPhotos->setIconSize(QSize(AlbumModel::IconSide, AlbumModel::IconSide));
    // The cell is larger than the icon, which leaves room for the file name below it; names too
    // long for it are shortened in the middle, so that the beginning and the extension stay
    // visible.
    lvPhotos->setGridSize(QSize(AlbumModel::IconSide + 24, AlbumModel::IconSide + 40));
    lvPhotos->setUniformItemSizes(true);
    lvPhotos->setMovement(QListView::Static);
    lvPhotos->setResizeMode(QListView::Adjust);
    lvPhotos->setWordWrap(false);
    lvPhotos->setTextElideMode(Qt::ElideMiddle);
    lvPhotos->setSelectionMode(QAbstractItemView::SingleSelection);
    lvPhotos->setModel(model_);

    pbReading = new QProgressBar(this);
    pbReading->setObjectName("pbReading");
    pbReading->setAccessibleName(tr("Reading the photos"));
    pbReading->setFormat(tr("%v of %m photos"));
    lblStatus_ = new QLabel(this);
    lblStatus_->setObjectName("lblStatus");

    cbTakeNext = new QCheckBox(tr("Take the next photo for each new game"), this);
    cbTakeNext->setObjectName("cbTakeNext");
    cbTakeNext->setChecked(settings_.values.albumTakesNext);
    btnPlay = new QPushButton(tr("Play"), this);
    btnPlay->setObjectName("btnPlay");
    btnClose = new QPushButton(tr("Close"), this);
    btnClose->setObjectName("btnClose");
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cbTakeNext, 1);
    bottom->addWidget(btnPlay);
    bottom->addWidget(btnClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(folderRow);
    layout->addWidget(lvPhotos, 1);
    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(pbReading, 1);
    progressRow->addWidget(lblStatus_, 1);
    layout->addLayout(progressRow);
    layout->addLayout(bottom);

    // Wraps a handler so that it runs through RunCommand with this window as its parent. The
    // handler is copied into the slot, since the slot outlives the constructor.
    const auto command = [this](auto handler) { return [this, handler] { RunCommand(desktop_, this, [this, handler] { (this->*handler)(); }); }; };
    connect(btnAddFolder, &QPushButton::clicked, this, command(&TfrmPictures::btnAddFolderClick));
    connect(btnRemoveFolder, &QPushButton::clicked, this, command(&TfrmPictures::btnRemoveFolderClick));
    connect(btnPlay, &QPushButton::clicked, this, command(&TfrmPictures::btnPlayClick));
    connect(cbTakeNext, &QCheckBox::clicked, this, command(&TfrmPictures::cbTakeNextClick));
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(lvPhotos, &QListView::activated, this,
            [this](const QModelIndex& index) { RunCommand(desktop_, this, [&] { lvPhotosActivated(index); }); });

    drain_ = new QTimer(this);
    drain_->setInterval(DrainMilliseconds);
    connect(drain_, &QTimer::timeout, this, &TfrmPictures::TakeThumbnails);

    ShowFolders();
    SetUpWindow(*this, "frmPictures", tr("Pictures"), {760, 560});

    // From the event loop, once the program has handed the record of games to the recorder.
    QTimer::singleShot(0, this, &TfrmPictures::StartOrder);
}

// Runs once, either from the event loop after the constructor or from ShowWindow(), whichever
// comes first. The store is used on the recorder's thread, and its answer returns to the window's
// thread as a queued call. Without a store the answer is an empty order, so that the waiting for
// it still ends.
void TfrmPictures::StartOrder()
{
    if (std::exchange(orderStarted_, true))
        return;
    // The order kept in the record of games, read on the recorder's thread.
    recorder_.WithStore([this](GameStore* store) {
        std::vector<AlbumPhoto> stored = store ? store->AlbumPhotos() : std::vector<AlbumPhoto>();
        QMetaObject::invokeMethod(this, [this, stored = std::move(stored)]() mutable { TakeStoredOrder(std::move(stored)); },
                                  Qt::QueuedConnection);
    });
    // New games take photos from the first: the folders are listed now.
    if (settings_.values.albumTakesNext && !found_)
        Read(false);
}

TfrmPictures::~TfrmPictures()
{
    // The reader's callbacks hold this window and use its mutex and list, so the reader is stopped
    // before any member goes.
    reader_.Stop();
    // The order's reading and writing hold this window: they are done before it goes.
    recorder_.Flush();
}

void TfrmPictures::ShowWindow()
{
    // A listing made without thumbnails leaves read_ false, so the first showing reads the folders
    // again, this time with pictures. Later showings keep what is there.
    StartOrder();
    if (!read_)
        Read(true);
    show();
    raise();
    activateWindow();
}

// The rows stand in the order of the settings, which lets btnRemoveFolderClick() remove by row
// number. The text has native separators and is for display; it is not the stored path.
void TfrmPictures::ShowFolders()
{
    lstFolders->clear();
    for (const QString& folder : settings_.values.albumFolders)
        lstFolders->addItem(QDir::toNativeSeparators(folder));
    btnRemoveFolder->setEnabled(lstFolders->count() > 0);
}

// The settings are changed first, because both the list and the new reading take the folders from
// them.
void TfrmPictures::KeepFolders(const QStringList& folders)
{
    settings_.Keep([&folders](SettingsValues& values) { values.albumFolders = folders; });
    ShowFolders();
    Read(true);
}

// Starts a new reading of the folders. With false it just lists them, which is all the order
// needs, and leaves the model alone; with true it also fills the view. The number taken here goes
// with every result: if reading 4 starts while 3 still has calls in the queue, those no longer
// match reading_ and are ignored.
void TfrmPictures::Read(bool thumbnails)
{
    const int reading = ++reading_;
    read_ = thumbnails;
    finished_ = false;
    {
        const std::lock_guard lock(madeMutex_);
        made_.clear();
    }
    if (thumbnails) {
        // Emptied at once, so that a thumbnail of the new reading cannot land on a row of the old
        // listing: with no rows, TakeThumbnails() holds it back until the listing is in.
        model_->SetPhotos({});
        pbReading->setRange(0, 0);  // busy until the photos are listed
        pbReading->setVisible(true);
        lblStatus_->setText(tr("Reading the folders…"));
    }
    const auto listed = [this, reading](const std::vector<std::string>& photos) {
        QMetaObject::invokeMethod(this, [this, reading, photos] { TakeListing(reading, photos); }, Qt::QueuedConnection);
    };
    AlbumReader::Made made;
    if (thumbnails)
        made = [this, reading](std::size_t index, Thumbnail thumbnail) {
            // The image is made here, on the reader's thread; the window only turns it into a pixmap.
            QImage image = thumbnail.picture.IsEmpty() ? QImage() : ImageCopyOf(thumbnail.picture);
            // Thumbnails are collected here and fetched by the timer, ten times a second at most,
            // instead of each posting an event of its own. The lock covers just the push; the
            // image was converted before it.
            const std::lock_guard lock(madeMutex_);
            made_.push_back({reading, int(index), std::move(image), QString::fromStdString(thumbnail.failure)});
        };
    const auto finished = [this, reading] {
        QMetaObject::invokeMethod(this, [this, reading] {
            if (reading != reading_)
                return;
            // Takes what came in since the last tick before the timer stops; otherwise the last
            // thumbnails would stay pending.
            TakeThumbnails();
            drain_->stop();
            finished_ = true;
            pbReading->setVisible(false);
            const int photos = model_->rowCount();
            lblStatus_->setText(read_ ? tr("%n photo(s)", nullptr, photos) : QString());
        }, Qt::QueuedConnection);
    };
    reader_.Start(LocalPaths(settings_.values.albumFolders), listed, made, finished);
    if (thumbnails)
        drain_->start();
}

// The listing of a reading, on the window's thread. It serves the order in any case and the view
// just when thumbnails were asked for.
void TfrmPictures::TakeListing(int reading, const std::vector<std::string>& photos)
{
    if (reading != reading_)
        return;
    // Set even when no photo was found: an empty listing is an answer, while an unset one means
    // that the folders have not been listed yet.
    found_ = photos;
    BringOrderUpToDate();
    if (!read_)
        return;
    QStringList paths;
    for (const std::string& photo : photos)
        paths << QFile::decodeName(photo.c_str());
    // Same order as the listing, so that the index the reader gives with a thumbnail is the row in
    // the model.
    model_->SetPhotos(paths);
    pbReading->setRange(0, int(paths.size()));
    pbReading->setValue(0);
    lblStatus_->setText(paths.isEmpty() ? tr("No photos in these folders.") : QString());
    TakeThumbnails();
}

// Moves the finished thumbnails into the model. The list is swapped out under the lock and worked
// on without it, so the reader's thread is not held up while pixmaps are made.
void TfrmPictures::TakeThumbnails()
{
    std::vector<Made> made;
    {
        const std::lock_guard lock(madeMutex_);
        made.swap(made_);
    }
    // Only once the listing is in the model: the rest waits for the next turn.
    std::vector<Made> early;
    for (Made& thumbnail : made) {
        if (thumbnail.reading != reading_)
            continue;
        // The listing is a queued call and may arrive after the first thumbnails: with 0 rows in
        // the model, even row 0 is early. Those go back into the list; their place in it does not
        // matter, as each carries its row.
        if (thumbnail.row >= model_->rowCount()) {
            early.push_back(std::move(thumbnail));
            continue;
        }
        model_->SetThumbnail(thumbnail.row, thumbnail.image, thumbnail.failure);
        // Counts unreadable photos too, so that the bar reaches its end when every photo has been
        // tried.
        pbReading->setValue(pbReading->value() + 1);
    }
    if (!early.empty()) {
        const std::lock_guard lock(madeMutex_);
        made_.insert(made_.end(), std::make_move_iterator(early.begin()), std::make_move_iterator(early.end()));
    }
}

void TfrmPictures::TakeStoredOrder(std::vector<AlbumPhoto> stored)
{
    // Photos taken before the store answered (none in practice: it answers at the start) keep their marks.
    PhotoOrder kept(std::move(stored));
    if (order_.Empty())
        order_ = std::move(kept);
    // Set even for an empty order. If the listing is already here, the call below does the update;
    // if not, TakeListing() does it later.
    storedRead_ = true;
    BringOrderUpToDate();
}

// Called when either the stored order or the listing arrives, and does nothing until both have.
// Updating with one alone would treat a missing half as an empty one.
void TfrmPictures::BringOrderUpToDate()
{
    if (!storedRead_ || !found_)
        return;
    // Written just when the update reports a change. The photos are copied into the task, because
    // it runs on the recorder's thread while order_ goes on changing here.
    if (order_.Update(*found_, random_))
        recorder_.WithStore([photos = order_.Photos()](GameStore* store) {
            if (store)
                store->WriteAlbumOrder(photos);
        });
}

// Stores the taking of one photo. A new round changes the order as a whole, so all of it is
// written; within a round the mark of the one photo is enough.
void TfrmPictures::WriteTaken(const PhotoOrder::Taken& taken)
{
    if (taken.newRound)
        recorder_.WithStore([photos = order_.Photos()](GameStore* store) {
            if (store)
                store->WriteAlbumOrder(photos);
        });
    else
        recorder_.WithStore([path = taken.path, played = taken.played](GameStore* store) {
            if (store)
                store->MarkAlbumPhotoPlayed(path, played);
        });
}

// The photo for a new game, or nothing when the box is unchecked or the order gives none. Photos
// whose thumbnail failed are passed over, but each is still marked and stored as taken, so that it
// does not come up again at once.
std::optional<QString> TfrmPictures::TakeNextPhoto()
{
    if (!cbTakeNext->isChecked())
        return std::nullopt;
    // The bound ends the search when every photo is unreadable, since the order can begin new
    // rounds: with 3 photos there are at most 4 tries.
    for (std::size_t tried = 0; tried <= order_.Photos().size(); ++tried) {
        const std::optional<PhotoOrder::Taken> taken = order_.TakeNext(random_);
        if (!taken)
            return std::nullopt;
        WriteTaken(*taken);
        const QString path = QFile::decodeName(taken->path.c_str());
        if (!model_->Unreadable(path))
            return path;
    }
    return std::nullopt;
}

void TfrmPictures::btnAddFolderClick()
{
    const QStringList& folders = settings_.values.albumFolders;
    // The dialog starts at the folder added last, or at the home folder when there is none yet.
    const QString start = folders.isEmpty() ? QDir::homePath() : folders.back();
    const std::optional<QString> folder = desktop_.ChooseFolder(this, tr("Add a folder of photos"), start);
    if (!folder)
        return;
    // One spelling for each path, so that the comparison finds a folder already in the list:
    // "/photos/" and "/photos/old/.." both become "/photos".
    const QString chosen = QDir::cleanPath(QFileInfo(*folder).absoluteFilePath());
    if (folders.contains(chosen))
        return;
    KeepFolders(QStringList(folders) << chosen);
}

void TfrmPictures::btnRemoveFolderClick()
{
    const int row = lstFolders->currentRow();
    // A copy, since KeepFolders() replaces the list in the settings. With no row selected the row
    // is -1 and nothing is removed.
    QStringList folders = settings_.values.albumFolders;
    if (row < 0 || row >= folders.size())
        return;
    folders.removeAt(row);
    KeepFolders(folders);
}

void TfrmPictures::cbTakeNextClick()
{
    const bool checked = cbTakeNext->isChecked();
    settings_.Keep([checked](SettingsValues& values) { values.albumTakesNext = checked; });
    // The listing is needed for the order as soon as new games take photos; if the folders have
    // been listed already, that listing serves.
    if (checked && !found_)
        Read(false);
}

void TfrmPictures::btnPlayClick()
{
    // With no photo selected the index is invalid, and the handler returns without doing anything.
    lvPhotosActivated(lvPhotos->currentIndex());
}

void TfrmPictures::lvPhotosActivated(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    if (index.data(AlbumModel::UnreadableRole).toBool()) {
        // For an unreadable photo the tool tip is the reason of the failure; for the others it is
        // the path.
        desktop_.ShowMessage(this, index.data(Qt::ToolTipRole).toString());
        return;
    }
    // Copied out of the model, so that it stays valid whatever happens to the list while the game
    // is started.
    const QString path = index.data(AlbumModel::PathRole).toString();
    if (const std::optional<PhotoOrder::Taken> taken = order_.MarkPlayed(QFile::encodeName(path).toStdString()))
        WriteTaken(*taken);
    close();
    play_(path);
}
