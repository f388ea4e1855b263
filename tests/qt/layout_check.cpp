#include "qt/layout_check.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

#include "platform/form.h"
#include "platform/qt/widgets.h"
#include "qt/host_probe.h"

namespace layout_check {

namespace {

using platform::Control;
using platform::ControlKind;

constexpr QRect kStage(0, 0, 1024, 768);
// Text whose ground is this close to its own colour in more than this
// share of the text's box cannot be read.
constexpr double kLowContrast = 1.8;
constexpr double kUnreadableShare = 0.2;
// A panel drawn into a screen's background: a light, grey, filled area.
constexpr int kPanelMinArea = 8000;  // more than a brick of a wall
constexpr int kPanelTolerance = 3;   // per colour channel, from pixel to pixel
constexpr double kPanelFill = 0.85;
constexpr int kPanelSlack = 4;  // soft edges, shadows and a bubble's tail
// A light strip lower than this is a track or a rule, not a panel to fill;
// a panel that shows this many edges of its own carries a drawn sign (a
// faint picture of what comes there) and is not empty.
constexpr int kPanelMinHeight = 30;
constexpr int kSignEdges = 30;
// Light shapes of a background that picture a thing, not a panel to fill.
struct NoPanel {
    const char* picture;
    QRect box;
};
const NoPanel kNoPanels[] = {
    {"titel.png", QRect(700, 494, 112, 112)},  // the middle step of the podium
};
// A laid-out line's box holds room beyond its glyphs (side bearings, leading,
// the descent): two boxes that share this much or less do not touch in ink.
constexpr int kTextTouch = 2;

std::string Rect(const QRect& r)
{
    return "(" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ", " + std::to_string(r.width()) + " x " +
           std::to_string(r.height()) + ")";
}

bool TakesInput(const Control& c)
{
    switch (c.kind()) {
    case ControlKind::CommandButton:
    case ControlKind::ListBox:
    case ControlKind::ComboBox:
    case ControlKind::TextBox:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::Slider:
    case ControlKind::UpDown: return true;
    case ControlKind::Label:
    case ControlKind::Image: return c.takesClicks();
    default: return false;
    }
}

bool IsWindowedInput(const Control& c) { return TakesInput(c) && c.kind() != ControlKind::Label && c.kind() != ControlKind::Image; }

std::string CaptionOf(const Control& c)
{
    switch (c.kind()) {
    case ControlKind::Label: return static_cast<const platform::Label&>(c).caption();
    case ControlKind::CommandButton: return static_cast<const platform::CommandButton&>(c).caption();
    case ControlKind::CheckBox: return static_cast<const platform::CheckBox&>(c).caption();
    case ControlKind::OptionButton: return static_cast<const platform::OptionButton&>(c).caption();
    case ControlKind::Frame: return static_cast<const platform::Frame&>(c).caption();
    case ControlKind::Image: return static_cast<const platform::Image&>(c).picture();
    default: return "";
    }
}

bool Blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

double Luminance(QRgb c)
{
    static const auto linear = [] {
        std::array<double, 256> t{};
        for (int v = 0; v < 256; ++v) {
            const double s = v / 255.0;
            t[std::size_t(v)] = s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return 0.2126 * linear[std::size_t(qRed(c))] + 0.7152 * linear[std::size_t(qGreen(c))] +
           0.0722 * linear[std::size_t(qBlue(c))];
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRgb ToRgb(platform::Color c) { return qRgb(c.r, c.g, c.b); }

// Pictures as images, with the box of their drawn (not clear) pixels and
// the panels drawn into them; each file read once per run.
struct Picture {
    QImage image;
    QRect drawn;
    std::vector<QRect> panels;
};

// Panels: areas of one light, grey colour, large and nearly rectangular.
std::vector<QRect> FindPanels(const QImage& img)
{
    Q_ASSERT(img.format() == QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    std::vector<char> seen(std::size_t(w) * std::size_t(h), 0);
    auto light = [](QRgb p) {
        if (qAlpha(p) <= 200) return false;
        const int r = qRed(p), g = qGreen(p), b = qBlue(p);
        const int lo = r < g ? (r < b ? r : b) : (g < b ? g : b);
        const int hi = r > g ? (r > b ? r : b) : (g > b ? g : b);
        return lo >= 200 && hi - lo <= 24;
    };
    // A panel's own colour changes slowly, if at all; its edge is a step.
    auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= kPanelTolerance && std::abs(qGreen(a) - qGreen(b)) <= kPanelTolerance &&
               std::abs(qBlue(a) - qBlue(b)) <= kPanelTolerance;
    };
    std::vector<QRect> panels;
    std::vector<int> stack;
    // The pixels in rows, one after the other (32 bits each, no padding).
    const auto* px = reinterpret_cast<const QRgb*>(img.constBits());
    for (int start = 0; start < w * h; ++start) {
        if (seen[std::size_t(start)]) continue;
        const QRgb seed = px[start];
        if (!light(seed)) continue;
        int area = 0, x0 = w, y0 = h, x1 = -1, y1 = -1;
        stack.assign(1, start);
        seen[std::size_t(start)] = 1;
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            const int x = i % w, y = i / w;
            ++area;
            if (x < x0) x0 = x;
            if (x > x1) x1 = x;
            if (y < y0) y0 = y;
            if (y > y1) y1 = y;
            const int next[4] = {x > 0 ? i - 1 : -1, x + 1 < w ? i + 1 : -1, y > 0 ? i - w : -1, y + 1 < h ? i + w : -1};
            for (int n : next) {
                if (n >= 0 && !seen[std::size_t(n)] && light(px[n]) && near(px[i], px[n])) {
                    seen[std::size_t(n)] = 1;
                    stack.push_back(n);
                }
            }
        }
        const QRect box(QPoint(x0, y0), QPoint(x1, y1));
        if (area >= kPanelMinArea && area >= kPanelFill * box.width() * box.height()) panels.push_back(box);
    }
    return panels;
}

const Picture& PictureOf(platform::qt::QtHost& host, const std::string& file)
{
    static std::map<std::string, Picture> cache;
    auto it = cache.find(file);
    if (it != cache.end()) return it->second;
    Picture pic;
    pic.image = host.pixmap(file).toImage().convertToFormat(QImage::Format_ARGB32);
    int x0 = pic.image.width(), y0 = pic.image.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < pic.image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pic.image.constScanLine(y));
        for (int x = 0; x < pic.image.width(); ++x) {
            if (qAlpha(line[x]) == 0) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    if (x1 >= 0) pic.drawn = QRect(QPoint(x0, y0), QPoint(x1, y1));
    if (!pic.image.isNull()) pic.panels = FindPanels(pic.image);
    return cache.emplace(file, std::move(pic)).first->second;
}

// One control as the host draws it.
struct Item {
    Control* c;
    QWidget* w;
    QRect r;      // in its screen
    QRect shown;  // what it draws: the text of a label, the picture's pixels
};

// A disabled button wholly under another one is out of the game.
bool PutAway(const Item& below, const Item& above)
{
    return !below.c->enabled() && IsWindowedInput(*below.c) && IsWindowedInput(*above.c) && above.r.contains(below.r);
}

class FormCheck {
public:
    FormCheck(platform::qt::QtHost& host, platform::Form& form, std::vector<platform::Form*> above,
              std::vector<Fault>& out)
        : host_(host), form_(form), above_(std::move(above)), out_(out)
    {
    }

    void run()
    {
        const QRect screen(form_.left(), form_.top(), form_.width(), form_.height());
        if (!kStage.contains(screen)) add(nullptr, "reaches past the 1024 x 768 stage", Rect(screen));
        collect();
        for (std::size_t i = 0; i < items_.size(); ++i) checkItem(i);
        checkGrounds();
        checkEmptyPanels();
        checkOverlaps();
        checkTextOverText();
        checkSharedButtons();
    }

private:
    void add(const Control* c, const std::string& problem, const std::string& detail = "")
    {
        out_.push_back(Fault{form_.name(), c ? c->fullName() : "", c ? CaptionOf(*c) : "", problem, detail});
    }

    void collect()
    {
        QWidget* fw = HostProbe::widgetFor(host_, form_);
        if (!fw) return;
        std::map<const QWidget*, Control*> byWidget;
        for (Control* c : form_.controls()) {
            if (QWidget* w = HostProbe::widgetFor(host_, *c)) byWidget[w] = c;
        }
        // Children in the order they are drawn: the last one on top.
        for (QObject* o : fw->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            auto it = w ? byWidget.find(w) : byWidget.end();
            if (it == byWidget.end() || w->isHidden() || w->width() <= 0 || w->height() <= 0) continue;
            Item item{it->second, w, w->geometry(), w->geometry()};
            item.shown = shownRect(item);
            items_.push_back(item);
        }
    }

    // A caption as the host lays it out, in the screen: the box of its lines
    // and the room its control gives them.
    struct Caption {
        QRect text, room;
        QFontMetrics fm;
        bool wrapped;
    };
    static Caption LaidOut(const QLabel& l, QPoint at, bool wrap)
    {
        const QFontMetrics fm(l.font());
        const QRect cr = l.contentsRect();
        const int flags = int(l.alignment()) | (wrap ? int(Qt::TextWordWrap) : 0);
        return {fm.boundingRect(cr, flags, l.text()).translated(at), cr.translated(at), fm, wrap};
    }
    std::optional<Caption> captionOf(const Item& item) const
    {
        const Control& c = *item.c;
        if (Blank(CaptionOf(c))) return std::nullopt;
        if (c.kind() == ControlKind::Label) {
            auto* l = static_cast<QLabel*>(item.w);
            return LaidOut(*l, item.r.topLeft(), l->wordWrap());
        }
        if (c.kind() != ControlKind::CommandButton && c.kind() != ControlKind::CheckBox &&
            c.kind() != ControlKind::OptionButton) {
            return std::nullopt;
        }
        auto* b = static_cast<QAbstractButton*>(item.w);
        // A wrapping button carries its lines in a label of its own.
        auto* wrapped = dynamic_cast<platform::qt::ButtonWidget*>(b) != nullptr
                            ? b->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly)
                            : nullptr;
        if (wrapped != nullptr && wrapped->isVisible()) {
            QLabel* l = wrapped;
            return LaidOut(*l, item.r.topLeft() + l->mapTo(b, QPoint(0, 0)), true);
        }
        const QFontMetrics fm(b->font());
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        const QStyle::SubElement element = c.kind() == ControlKind::CommandButton ? QStyle::SE_PushButtonContents
                                           : c.kind() == ControlKind::CheckBox    ? QStyle::SE_CheckBoxContents
                                                                                  : QStyle::SE_RadioButtonContents;
        const QRect cr = b->style()->subElementRect(element, &opt, b);
        const QSize size = fm.size(Qt::TextShowMnemonic, b->text());
        // A push button centres its caption; a box's caption starts after its mark.
        QRect text(QPoint(0, 0), size);
        if (c.kind() == ControlKind::CommandButton) {
            text.moveCenter(cr.center());
        } else {
            text.moveTopLeft(QPoint(cr.left(), cr.center().y() - size.height() / 2));
        }
        const QRect room = c.kind() == ControlKind::CommandButton ? cr : QRect(cr.left(), 0, cr.width(), b->height());
        return Caption{text.translated(item.r.topLeft()), room.translated(item.r.topLeft()), fm, false};
    }
    QRect textRect(const Item& item) const
    {
        const auto caption = captionOf(item);
        return caption ? caption->text : QRect();
    }

    QRect shownRect(const Item& item) const
    {
        const Control& c = *item.c;
        if (c.kind() == ControlKind::Label) {
            if (Blank(CaptionOf(c))) return c.transparent() ? QRect() : item.r;
            return c.transparent() ? textRect(item) & item.r : item.r;
        }
        if (c.kind() == ControlKind::Image) {
            const auto& image = static_cast<const platform::Image&>(c);
            if (!image.transparent() || image.borderStyle() == 1) return item.r;
            if (image.picture().empty()) return QRect();
            const Picture& pic = PictureOf(host_, image.picture());
            if (pic.drawn.isNull()) return QRect();
            if (!image.stretch()) return pic.drawn.translated(item.r.topLeft()) & item.r;
            // The drawn box, stretched with the picture.
            const double sx = double(item.r.width()) / pic.image.width();
            const double sy = double(item.r.height()) / pic.image.height();
            return QRectF(pic.drawn.x() * sx, pic.drawn.y() * sy, pic.drawn.width() * sx, pic.drawn.height() * sy)
                .toAlignedRect()
                .translated(item.r.topLeft());
        }
        if (c.kind() == ControlKind::Frame && c.transparent()) return QRect();
        if (c.kind() == ControlKind::Shape && !static_cast<const platform::Shape&>(c).filled()) return QRect();
        return item.r;
    }

    // Whether the item draws over the point (in its screen).
    bool paintsAt(const Item& item, QPoint p) const
    {
        if (!item.r.contains(p)) return false;
        const Control& c = *item.c;
        switch (c.kind()) {
        case ControlKind::Label:
        case ControlKind::Frame: return !c.transparent();
        case ControlKind::Image: {
            const auto& image = static_cast<const platform::Image&>(c);
            if (!image.transparent()) return true;
            if (image.picture().empty()) return false;
            const QImage& img = PictureOf(host_, image.picture()).image;
            if (img.isNull()) return false;
            QPoint q = p - item.r.topLeft();
            if (image.stretch()) q = QPoint(q.x() * img.width() / item.r.width(), q.y() * img.height() / item.r.height());
            return img.rect().contains(q) && qAlpha(img.pixel(q)) > 0;
        }
        case ControlKind::Shape: {
            const auto& shape = static_cast<const platform::Shape&>(c);
            if (!shape.filled()) return false;
            const auto k = shape.shape();
            if (k != platform::ShapeKind::Oval && k != platform::ShapeKind::Circle) return true;
            const QPointF d = QPointF(p) - QRectF(item.r).center();
            const double rx = item.r.width() / 2.0, ry = item.r.height() / 2.0;
            return d.x() * d.x() / (rx * rx) + d.y() * d.y() / (ry * ry) <= 1.0;
        }
        default: return true;
        }
    }

    // A later screen lies over this point, or all of this area, of the screen.
    bool underAnotherScreen(QRect r) const
    {
        const QRect s = r.translated(form_.left(), form_.top());
        for (const platform::Form* f : above_) {
            if (QRect(f->left(), f->top(), f->width(), f->height()).contains(s)) return true;
        }
        return false;
    }
    bool underAnotherScreen(QPoint p) const { return underAnotherScreen(QRect(p, QSize(1, 1))); }

    // The topmost element above item i drawn at the point, or nullptr.
    const Item* drawnOver(std::size_t i, QPoint p) const
    {
        for (std::size_t j = items_.size(); j-- > i + 1;) {
            if (paintsAt(items_[j], p)) return &items_[j];
        }
        return nullptr;
    }

    void checkItem(std::size_t i)
    {
        const Item& item = items_[i];
        const Control& c = *item.c;
        const QRect inside(0, 0, form_.width(), form_.height());
        if (!item.shown.isEmpty() && !inside.contains(item.shown)) {
            add(&c, "drawn past its screen", Rect(item.shown) + " in a screen of " + std::to_string(form_.width()) +
                        " x " + std::to_string(form_.height()));
        }
        checkCaption(item);
        if (c.kind() == ControlKind::Image) checkPicture(item);
        checkPanels(i);
        // A disabled control is checked like any other: it may be enabled a
        // moment later, where it stands. Only a button put away under another is not.
        for (std::size_t j = i + 1; j < items_.size(); ++j) {
            if (PutAway(item, items_[j])) return;
        }
        if (TakesInput(c)) checkReach(i);
        checkSeen(i);
    }

    void checkCaption(const Item& item)
    {
        if (const auto caption = captionOf(item)) {
            reportCut(*item.c, caption->text, caption->room, caption->fm, caption->wrapped);
        }
    }

    void reportCut(const Control& c, const QRect& text, const QRect& room, const QFontMetrics& fm, bool wrapped)
    {
        const int cutLeft = room.left() - text.left();
        const int cutRight = text.right() - room.right();
        if (cutLeft > 0 || cutRight > 0) {
            const char* where = cutLeft > 0 && cutRight > 0 ? "at both ends" : cutLeft > 0 ? "at the left" : "at the right";
            add(&c, std::string("caption cut ") + where, std::to_string(text.width()) + " px wide in " +
                        std::to_string(room.width()) + " px");
        }
        // The last line's descenders may touch the edge.
        const int lines = std::max(1, (text.height() + fm.leading()) / std::max(1, fm.lineSpacing()));
        if (text.bottom() - fm.descent() > room.bottom() || text.top() < room.top()) {
            add(&c, "caption cut at the bottom", std::to_string(lines) + (wrapped ? " wrapped" : "") +
                        " line(s), " + std::to_string(text.height()) + " px high in " + std::to_string(room.height()) +
                        " px");
        }
    }

    void checkPicture(const Item& item)
    {
        const auto& image = static_cast<const platform::Image&>(*item.c);
        if (image.picture().empty()) {
            // A clear picture without a file shows nothing.
            // A click area may be clear, unless the other pictures of its
            // array show theirs; a stretched box is a place for pictures
            // that come and go (flags, possessions).
            const bool clickArea = TakesInput(image) && !siblingHasPicture(image);
            if (image.transparent() && image.borderStyle() == 0 && !clickArea && !image.stretch()) {
                add(&image, "shows no picture");
            }
            return;
        }
        if (PictureOf(host_, image.picture()).image.isNull()) add(&image, "picture file missing");
    }

    bool siblingHasPicture(const platform::Image& image) const
    {
        const std::string name = image.fullName();
        const auto paren = name.find('(');
        if (paren == std::string::npos) return false;
        for (const Control* c : form_.controls()) {
            if (c == &image || c->kind() != ControlKind::Image || c->fullName().compare(0, paren + 1, name, 0, paren + 1) != 0) continue;
            if (!static_cast<const platform::Image*>(c)->picture().empty()) return true;
        }
        return false;
    }

    // Paints the ground an item lays under what is drawn after it: a filled
    // label's or frame's colour, a filled shape, a picture and its colour.
    void paintGround(QImage& img, const Item& item) const
    {
        const Control& c = *item.c;
        const ControlKind k = c.kind();
        if ((k == ControlKind::Label || k == ControlKind::Frame) && !c.transparent()) {
            QPainter(&img).fillRect(item.r, QColor(ToRgb(c.backColor())));
        }
        if (k == ControlKind::Shape && static_cast<const platform::Shape&>(c).filled()) {
            QPainter(&img).fillRect(item.r, QColor(ToRgb(static_cast<const platform::Shape&>(c).fillColor())));
        }
        if (k != ControlKind::Image) return;
        const auto& image = static_cast<const platform::Image&>(c);
        QPainter p(&img);
        if (!image.transparent()) p.fillRect(item.r, QColor(ToRgb(image.backColor())));
        if (image.picture().empty()) return;
        const QImage& pic = PictureOf(host_, image.picture()).image;
        p.setClipRect(item.r);
        if (image.stretch()) {
            p.drawImage(item.r, pic);
        } else {
            p.drawImage(item.r.topLeft(), pic);
        }
    }

    // Every caption against what is drawn beneath it: the screen's colour and
    // picture, then each control in drawing order up to the caption's own
    // label, whose filled ground lies under its text.
    void checkGrounds()
    {
        auto text = [](const Item& item) {
            return item.c->kind() == ControlKind::Label && !Blank(CaptionOf(*item.c));
        };
        if (std::none_of(items_.begin(), items_.end(), text)) return;
        QImage ground(form_.width(), form_.height(), QImage::Format_RGB32);
        {
            QPainter p(&ground);
            p.fillRect(ground.rect(), QColor(ToRgb(form_.backColor())));
            if (!form_.picture().empty()) p.drawImage(0, 0, PictureOf(host_, form_.picture()).image);
        }
        for (const Item& item : items_) {
            paintGround(ground, item);
            if (text(item)) checkGround(item, ground);
        }
    }

    void checkGround(const Item& item, const QImage& g)
    {
        const QRect box = textRect(item) & item.r & QRect(0, 0, form_.width(), form_.height());
        if (box.isEmpty()) return;
        const QRgb text = ToRgb(item.c->foreColor());
        int samples = 0, low = 0;
        QRgb worst = 0;
        double worstContrast = 100;
        // A ground runs in stretches of one colour: its contrast is worked
        // out again where the colour changes.
        QRgb last = 0;
        double k = Contrast(text, last);
        for (int y = box.top(); y <= box.bottom(); y += 2) {
            const auto* line = reinterpret_cast<const QRgb*>(g.constScanLine(y));
            for (int x = box.left(); x <= box.right(); x += 2) {
                const QRgb px = line[x];
                if (px != last) k = Contrast(text, last = px);
                ++samples;
                if (k < kLowContrast) ++low;
                if (k < worstContrast) worstContrast = k, worst = px;
            }
        }
        if (samples > 0 && low > kUnreadableShare * samples) {
            add(item.c, "unreadable", "text " + QColor(text).name().toStdString() + " on ground like " +
                            QColor(worst).name().toStdString() + " over " + std::to_string(100 * low / samples) +
                            "% of its text " + Rect(box));
        }
    }

    // Something drawn partly on a panel of the screen's background sticks
    // out of it, unless it stands in a frame or on a filled control of its own.
    void checkPanels(std::size_t i)
    {
        const Item& item = items_[i];
        if (item.shown.isEmpty() || item.c->panel()) return;
        if (item.c->kind() == ControlKind::Shape || item.c->kind() == ControlKind::Frame) return;
        for (std::size_t j = 0; j < i; ++j) {
            const Item& below = items_[j];
            const ControlKind k = below.c->kind();
            const bool holds = k == ControlKind::Shape || k == ControlKind::Frame ||
                               (!below.c->transparent() && (k == ControlKind::Label || k == ControlKind::Image));
            if (holds && below.r.contains(item.shown)) return;
        }
        QRect r = item.shown;
        // A caption's descenders may reach the panel's soft edge.
        if (item.c->kind() == ControlKind::Label) r.setBottom(r.bottom() - QFontMetrics(item.w->font()).descent());
        for (const QRect& panel : drawnPanels()) {
            const QRect on = r & panel;
            if (on.width() <= kPanelSlack || on.height() <= kPanelSlack || r.contains(panel)) continue;
            if (panel.adjusted(-kPanelSlack, -kPanelSlack, kPanelSlack, kPanelSlack).contains(r)) continue;
            add(item.c, "sticks out of the panel " + Rect(panel), "drawn at " + Rect(r));
        }
    }

    // The panels drawn into the background and those of the screen's panel
    // pictures, where they stand.
    const std::vector<QRect>& drawnPanels()
    {
        if (!panels_) panels_ = findDrawnPanels();
        return *panels_;
    }
    std::vector<QRect> findDrawnPanels() const
    {
        std::vector<QRect> panels;
        if (!form_.picture().empty()) panels = PictureOf(host_, form_.picture()).panels;
        for (const Item& item : items_) {
            if (!item.c->panel() || item.c->kind() != ControlKind::Image) continue;
            for (const QRect& p : PictureOf(host_, static_cast<const platform::Image&>(*item.c).picture()).panels) {
                panels.push_back(p.translated(item.r.topLeft()));
            }
        }
        return panels;
    }

    // Whether the background draws a sign of its own inside the panel; each
    // picture's panel is looked at once per run.
    bool carriesSign(const QRect& panel) const
    {
        if (form_.picture().empty()) return false;
        static std::map<std::pair<std::string, std::array<int, 4>>, bool> known;
        const auto key = std::make_pair(form_.picture(), std::array<int, 4>{panel.x(), panel.y(), panel.width(), panel.height()});
        if (const auto it = known.find(key); it != known.end()) return it->second;
        const QImage& img = PictureOf(host_, form_.picture()).image;
        return known[key] = SignIn(img, panel.adjusted(kPanelSlack, kPanelSlack, -kPanelSlack - 2, -kPanelSlack) & img.rect());
    }
    static bool SignIn(const QImage& img, const QRect& inside)
    {
        int edges = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QRgb a = img.pixel(x, y), b = img.pixel(x + 2, y);
                const int step = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                           std::abs(qBlue(a) - qBlue(b))});
                if (step > 10 && ++edges > kSignEdges) return true;
            }
        }
        return false;
    }

    // A panel drawn into the background, or a panel of the screen's own,
    // with nothing shown on it and no sign of its own: an empty framed box.
    void checkEmptyPanels()
    {
        std::vector<QRect> panels;
        for (const QRect& panel : drawnPanels()) {
            const bool thing = std::any_of(std::begin(kNoPanels), std::end(kNoPanels), [&](const NoPanel& n) {
                return form_.picture() == n.picture && n.box == panel;
            });
            if (!thing && panel.height() >= kPanelMinHeight && !carriesSign(panel)) panels.push_back(panel);
        }
        for (const Item& item : items_) {
            if (item.c->panel()) panels.push_back(item.shown);
        }
        for (const QRect& panel : panels) {
            if (panel.isEmpty() || underAnotherScreen(panel)) continue;
            const bool used = std::any_of(items_.begin(), items_.end(), [&](const Item& item) {
                const QRect on = item.shown & panel;
                return !item.c->panel() && on.width() > kPanelSlack && on.height() > kPanelSlack;
            });
            if (!used) add(nullptr, "an empty panel", Rect(panel));
        }
    }

    void checkReach(std::size_t i)
    {
        const Item& item = items_[i];
        const QPoint p = item.r.center();
        if (underAnotherScreen(p)) return;
        if (const Item* over = drawnOver(i, p)) {
            add(item.c, "drawn over at its middle by " + over->c->fullName());
        }
        QWidget* stage = HostProbe::stageWidget(host_);
        QWidget* hit = stage->childAt(p + QPoint(form_.left(), form_.top()));
        if (hit != item.w && !item.w->isAncestorOf(hit)) {
            std::string who = "nothing";
            for (const Item& other : items_) {
                if (other.w == hit || (hit && other.w->isAncestorOf(hit))) who = other.c->fullName();
            }
            if (hit && who == "nothing") who = hit->metaObject()->className();
            add(item.c, "a click at its middle reaches " + who);
        }
    }

    // Whether the item paints the whole of its rectangle.
    bool paintsWhole(const Item& item) const
    {
        const Control& c = *item.c;
        switch (c.kind()) {
        case ControlKind::Label:
        case ControlKind::Frame:
        case ControlKind::Image: return !c.transparent();
        case ControlKind::Shape: {
            const auto& shape = static_cast<const platform::Shape&>(c);
            const auto k = shape.shape();
            return shape.filled() && k != platform::ShapeKind::Oval && k != platform::ShapeKind::Circle;
        }
        default: return true;
        }
    }

    void checkSeen(std::size_t i)
    {
        const Item& item = items_[i];
        const Control& c = *item.c;
        const QRect box = item.shown;
        if (box.isEmpty() || c.kind() == ControlKind::Frame || c.kind() == ControlKind::Shape) return;
        // A button, list or box is cut by anything over any strip of it.
        if (platform::isWindowed(c.kind())) {
            for (std::size_t j = items_.size(); j-- > i + 1;) {
                const QRect over = box & items_[j].r;
                if (over.isEmpty() || !paintsWhole(items_[j]) || underAnotherScreen(over)) continue;
                add(&c, std::string(over == box ? "hidden" : "partly hidden") + " under " + items_[j].c->fullName(),
                    Rect(over));
                return;
            }
        }
        // A caption or a button is hidden where any of it is covered; a
        // picture where all of it is.
        const bool text = c.kind() != ControlKind::Image;
        int judged = 0, covered = 0;
        const Item* by = nullptr;
        for (int sy = 0; sy < 5; ++sy) {
            for (int sx = 0; sx < 5; ++sx) {
                const QPoint p(box.left() + (box.width() - 1) * sx / 4, box.top() + (box.height() - 1) * sy / 4);
                if (underAnotherScreen(p)) continue;
                ++judged;
                if (const Item* over = drawnOver(i, p)) {
                    ++covered;
                    by = over;
                }
            }
        }
        if (judged == 0 || covered == 0) return;
        if (text || covered == judged) {
            add(&c, std::string(covered == judged ? "hidden" : "partly hidden") + " under " + by->c->fullName());
        }
    }

    void checkOverlaps()
    {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            const Item& a = items_[i];
            if (!IsWindowedInput(*a.c)) continue;
            for (std::size_t j = i + 1; j < items_.size(); ++j) {
                const Item& b = items_[j];
                if (!IsWindowedInput(*b.c) || !a.r.intersects(b.r)) continue;
                if (PutAway(a, b)) continue;
                const QRect both = a.r & b.r;
                add(a.c, "overlaps " + b.c->fullName(), std::to_string(both.width()) + " x " +
                             std::to_string(both.height()) + " px");
            }
        }
    }

    // The lines of one caption laid out over another's, where each control
    // lets its lines show.
    void checkTextOverText()
    {
        std::vector<std::pair<const Item*, QRect>> texts;
        for (const Item& item : items_) {
            const auto caption = captionOf(item);
            const QRect r = caption ? caption->text & item.r : QRect();
            if (!r.isEmpty()) texts.emplace_back(&item, r);
        }
        for (std::size_t i = 0; i < texts.size(); ++i) {
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const QRect both = texts[i].second & texts[j].second;
                if (both.width() <= kTextTouch || both.height() <= kTextTouch || underAnotherScreen(both)) continue;
                add(texts[i].first->c, "text over the text of " + texts[j].first->c->fullName(),
                    Rect(texts[i].second) + " and " + Rect(texts[j].second));
            }
        }
    }

    // Two clickable captions on one button drawn into the background read
    // as one button's text, not as two choices.
    void checkSharedButtons()
    {
        if (form_.picture().empty()) return;
        const auto& panels = PictureOf(host_, form_.picture()).panels;
        auto choice = [](const Item& x) {
            return x.c->kind() == ControlKind::Label && x.c->enabled() && TakesInput(*x.c) && !x.shown.isEmpty();
        };
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (!choice(items_[i])) continue;
            for (std::size_t j = i + 1; j < items_.size(); ++j) {
                const Item& a = items_[i];
                const Item& b = items_[j];
                if (!choice(b)) continue;
                for (const QRect& panel : panels) {
                    const QRect room = panel.adjusted(-kPanelSlack, -kPanelSlack, kPanelSlack, kPanelSlack);
                    const bool buttonSized = panel.height() <= 2 * std::max(a.r.height(), b.r.height());
                    if (buttonSized && room.contains(a.shown) && room.contains(b.shown)) {
                        add(a.c, "shares one drawn button with " + b.c->fullName(), "the button " + Rect(panel));
                    }
                }
            }
        }
    }

    platform::qt::QtHost& host_;
    platform::Form& form_;
    std::vector<platform::Form*> above_;
    std::vector<Fault>& out_;
    std::vector<Item> items_;
    std::optional<std::vector<QRect>> panels_;  // once the items are collected
};

// Everything the check of a screen reads, as text: a screen drawn the same
// way again is not checked again.
std::string Look(const platform::Form& form, const std::vector<platform::Form*>& above)
{
    std::ostringstream s;
    auto rect = [&](const auto& x) { s << x.left() << ',' << x.top() << ',' << x.width() << ',' << x.height() << ';'; };
    auto colour = [&](platform::Color c) { s << int(c.r) << ',' << int(c.g) << ',' << int(c.b) << ';'; };
    s << form.name() << ';' << form.picture() << ';';
    rect(form);
    colour(form.backColor());
    for (const platform::Form* f : above) rect(*f);
    s << '|';
    for (const Control* c : form.controls()) {
        if (!c->visible()) continue;
        s << c->fullName() << ';' << c->enabled() << c->transparent() << ';' << CaptionOf(*c) << ';';
        rect(*c);
        colour(c->foreColor());
        colour(c->backColor());
        const platform::Font& f = c->font();
        s << f.name << f.size << f.bold << f.italic << ';';
        if (c->kind() == ControlKind::Label) {
            const auto& l = static_cast<const platform::Label&>(*c);
            s << l.wordWrap() << int(l.alignment()) << ';';
        }
        if (c->kind() == ControlKind::Image) {
            const auto& image = static_cast<const platform::Image&>(*c);
            s << image.stretch() << image.borderStyle() << ';';
        }
        if (c->kind() == ControlKind::Shape) {
            const auto& shape = static_cast<const platform::Shape&>(*c);
            s << shape.filled() << int(shape.shape()) << ';';
        }
    }
    return s.str();
}

}  // namespace

std::string Fault::text() const
{
    std::string line = screen;
    if (!control.empty()) line += " " + control;
    if (!caption.empty()) line += " \"" + caption + "\"";
    line += ": " + problem;
    return detail.empty() ? line : line + ": " + detail;
}

std::vector<Fault> Check(platform::qt::QtHost& host)
{
    static std::map<std::string, std::vector<Fault>> checked;
    std::vector<Fault> out;
    const auto& z = host.stage().zOrder();
    for (std::size_t k = 0; k < z.size(); ++k) {
        platform::Form& form = *z[k];
        if (!form.isLoaded() || !form.isVisible()) continue;
        std::vector<platform::Form*> above;
        for (std::size_t j = k + 1; j < z.size(); ++j) {
            if (z[j]->isLoaded() && z[j]->isVisible()) above.push_back(z[j]);
        }
        const std::string look = Look(form, above);
        auto it = checked.find(look);
        if (it == checked.end()) {
            std::vector<Fault> faults;
            FormCheck(host, form, std::move(above), faults).run();
            it = checked.emplace(look, std::move(faults)).first;
        }
        out.insert(out.end(), it->second.begin(), it->second.end());
    }
    return out;
}

}  // namespace layout_check
