/*
 * Turns the text of a plane or space figure into a Figure, or into a message giving the line and
 * the reason of the first failure. A Reader cuts the text into lines and walks down them with a
 * single cursor, pos_; each section reader starts on the line under the cursor and leaves the
 * cursor after what it accepted. A definition is tried against the patterns of kindTable(), and
 * its operands are looked up among the objects already added, so an object can only be built on
 * earlier ones. When no pattern fits, the attempt that got farthest supplies the message. Values
 * are computed once, after the whole text has been accepted.
 */
#include "figure/model/figure_parser.h"

#include <QList>

#include <algorithm>

namespace thales::figure {

// A letter first, then letters, digits or apostrophes: "A'" and "a20" pass, while "2a" and the
// empty text do not. A name therefore holds no blank, bracket, '+' or '/', which lets the operand
// readers find its end by scanning.
bool isName(QStringView text)
{
    if (text.isEmpty() || !text.front().isLetter())
        return false;
    for (QChar c : text) {
        if (!c.isLetterOrNumber() && c != u'\'')
            return false;
    }
    return true;
}

std::optional<double> parseNumber(QStringView text)
{
    qsizetype i = 0;
    if (i < text.size() && text[i] == u'-')
        ++i;
    const qsizetype digitsStart = i;
    while (i < text.size() && text[i].isDigit())
        ++i;
    if (i == digitsStart)
        return std::nullopt;
    if (i < text.size() && text[i] == u'.') {
        const qsizetype decimalsStart = ++i;
        while (i < text.size() && text[i].isDigit())
            ++i;
        if (i == decimalsStart)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

namespace {

QString quoted(QStringView text) { return QStringLiteral("« %1 »").arg(text); }

// The callers wrap the result in QLatin1String, so these words must stay within plain ASCII; an
// accented letter stored as UTF-8 would come out garbled in the message.
const char *slotDescription(Slot slot)
{
    switch (slot) {
    case Slot::Point: return "un point";
    case Slot::PointPair: return "une droite (XY)";
    case Slot::Line: return "une droite";
    case Slot::Segment: return "un segment [XY]";
    case Slot::Ray: return "une demi-droite [XY)";
    case Slot::Curve: return "un cercle";
    case Slot::Number: return "un nombre";
    case Slot::Which: return "1 ou 2";
    case Slot::Whole: return "un nombre entier";
    case Slot::Abscissa: return "une abscisse";
    case Slot::Triangle: return "trois sommets";
    case Slot::Tetrahedron: return "quatre sommets";
    }
    return "";
}

// How far one kind's pattern got on a definition, and why it stopped. The
// message itself is written only for the attempt that is reported.
struct Attempt
{
    // Words: fixed words of the pattern are missing. Slot: an operand could not be read. Trailing:
    // the pattern is used up but text remains on the line.
    enum class Stop { None, Words, Slot, Trailing };
    bool matched = false;
    qsizetype reached = -1; // where it stopped in the text
    Stop stop = Stop::None;
    qsizetype at = 0; // where the missing words, operand or line end were expected
    // A view into the kind's pattern, set only for Stop::Words.
    QStringView words;
    Slot slot = Slot::Point;
    QString why; // an operand that reads but does not resolve
    // Filled in the order in which the operands stand in the text; a failed attempt may leave some
    // of them behind, which is harmless since they are taken only from a match.
    std::array<Operand, 4> operands;
    int operandCount = 0;
};

// Holds the cursor, the first error and the figure under construction. The bool readers return
// true with the cursor past their section, or false with error_ set, so they can be chained with
// &&.
class Reader
{
public:
    // lines_ keeps views, not copies, so the text must outlive the Reader. A '\r' before the line
    // break is dropped, which lets the exact comparisons below work on both line-ending styles.
    explicit Reader(const QString &text)
    {
        QStringView all(text);
        for (QStringView line : all.split(u'\n'))
            lines_ << (line.endsWith(u'\r') ? line.chopped(1) : line);
        // One line break after the last line is tolerated.
        if (lines_.size() > 1 && lines_.back().isEmpty())
            lines_.removeLast();
    }

    // Meant to be called once per Reader: it moves figure_ into the result and leaves the cursor
    // where reading stopped.
    ParseResult read();

private:
    bool fail(const QString &why)
    {
        if (error_.isEmpty())
            error_ = QStringLiteral("ligne %1 : %2").arg(pos_ + 1).arg(why);
        return false;
    }
    bool atEnd() const { return pos_ >= lines_.size(); }
    // Past the end this is a null view, which compares equal to an empty line. Code that must tell
    // a missing line from an empty one has to ask atEnd() first, as expect() does.
    QStringView current() const { return atEnd() ? QStringView() : lines_[pos_]; }
    bool expect(QStringView exact)
    {
        if (atEnd())
            return fail(QStringLiteral("%1 attendu, le texte s'arrête").arg(quoted(exact)));
        if (current() != exact)
            return fail(QStringLiteral("%1 attendu, lu %2").arg(quoted(exact), quoted(current())));
        ++pos_;
        return true;
    }

    bool readPlaneHeader();
    bool readSpaceHeader();
    bool readFrontPlane();
    bool readObjects(QStringView end);
    bool readDefinition(QStringView line);
    bool readIndented(FigureObject &o);
    bool readDisplaySection();
    bool readRestrictions();

    Attempt attempt(const KindRow &kindRow, QStringView text) const;
    QString reason(const Attempt &a, QStringView text, qsizetype offset) const;
    bool readSlot(Slot slot, QStringView text, qsizetype &i, Attempt &a) const;
    int pointNamed(QStringView name) const;
    std::optional<std::pair<int, int>> splitPair(QStringView inner) const;
    ValueKind pointKind() const { return figure_.space == Figure::Space::Space ? ValueKind::Point3 : ValueKind::Point; }

    QList<QStringView> lines_;
    qsizetype pos_ = 0;
    QString error_;
    Figure figure_;
};

ParseResult Reader::read()
{
    ParseResult result;
    bool ok = false;
    // The order of the calls is the order of the sections in the text, and && stops at the first
    // one that fails. readDisplaySection and readRestrictions accept an absent section without
    // moving the cursor, so the line after them is still there to be checked.
    if (current() == u"Figure du plan")
        ok = readPlaneHeader() && readObjects(u"") && readDisplaySection() && readRestrictions() &&
             expect(u"Commentaire") && expect(u"") && expect(u"Fin de la figure");
    else if (current() == u"Figure d'espace")
        ok = readSpaceHeader() && readObjects(u"Parties cachées en pointillé") && expect(u"") && readFrontPlane() &&
             expect(u"") && readRestrictions() && expect(u"Fin de la figure");
    else
        fail(QStringLiteral("« Figure du plan » ou « Figure d'espace » attendu"));
    // The constructor has already dropped one empty last line, so a single final line break
    // passes, while a second one leaves an empty line that is refused here.
    if (ok && !atEnd())
        ok = fail(QStringLiteral("rien n'est attendu après « Fin de la figure »"));
    // A partly filled figure_ is never handed out: on failure the result carries the error alone.
    if (!ok) {
        result.error = error_;
        return result;
    }
    // Reading relies on what each object yields, not on its value, so computing can wait until
    // every object is in place.
    figure_.recompute();
    result.figure = std::move(figure_);
    return result;
}

bool Reader::readPlaneHeader()
{
    figure_.space = Figure::Space::Plane;
    if (!expect(u"Figure du plan") || !expect(u"Numéro de version: 2") || !expect(u""))
        return false;
    // "Position de Roxy: Xmin: a, Xmax: b, Ymax: c"
    const QStringView line = current();
    const QStringView prefix = u"Position de Roxy: Xmin: ";
    // A line without the prefix gives an empty list, so the three numbers stay unset and a single
    // message below covers every malformed case. For "Xmin: -4, Xmax: 4, Ymax: 3" the parts are
    // "-4", "Xmax: 4" and "Ymax: 3"; mid(6) then skips the six characters of "Xmax: " or "Ymax: ".
    const auto parts = line.startsWith(prefix) ? line.mid(prefix.size()).split(u", ") : QList<QStringView>();
    std::optional<double> xmin, xmax, ymax;
    if (parts.size() == 3 && parts[1].startsWith(u"Xmax: ") && parts[2].startsWith(u"Ymax: ")) {
        xmin = parseNumber(parts[0]);
        xmax = parseNumber(parts[1].mid(6));
        ymax = parseNumber(parts[2].mid(6));
    }
    if (!xmin || !xmax || !ymax)
        return fail(QStringLiteral("« Position de Roxy: Xmin: x, Xmax: x, Ymax: y » attendu"));
    // Equal bounds are refused as well, so the window has a width above zero.
    if (!(*xmax > *xmin))
        return fail(QStringLiteral("Xmax doit dépasser Xmin"));
    figure_.window = {*xmin, *xmax, *ymax};
    ++pos_;
    const QStringView framePrefix = u"Objet dessinable Roxy, particularités: ";
    const auto frameStyle = current().startsWith(framePrefix) ? parseStyle(current().mid(framePrefix.size()))
                                                              : std::nullopt;
    if (!frameStyle)
        return fail(QStringLiteral("« Objet dessinable Roxy, particularités: » et ses particularités attendus"));
    figure_.frameStyle = *frameStyle;
    ++pos_;
    return expect(u"");
}

bool Reader::readSpaceHeader()
{
    figure_.space = Figure::Space::Space;
    if (!expect(u"Figure d'espace") || !expect(u"Numéro de version: 1") || !expect(u""))
        return false;
    SpaceHeader &header = figure_.spaceHeader;
    const QStringView unitPrefix = u"Uxyz par rapport à la petite dimension de la fenêtre: ";
    const auto unit = current().startsWith(unitPrefix) ? parseNumber(current().mid(unitPrefix.size())) : std::nullopt;
    if (!unit || !(*unit > 0))
        return fail(
            QStringLiteral("« Uxyz par rapport à la petite dimension de la fenêtre: » et un nombre positif attendus"));
    header.unitFraction = *unit;
    ++pos_;
    // "Rotations de Rxyz: verticale: v horizontale: h frontale: f"
    const QStringView words[] = {u"Rotations de Rxyz: verticale: ", u" horizontale: ", u" frontale: "};
    // The angles are written straight into figure_ as they are read; a later failure may leave
    // some set, but the figure is then not returned.
    double *angles[] = {&header.vertical, &header.horizontal, &header.frontal};
    QStringView rest = current();
    for (int k = 0; k < 3; ++k) {
        // Each number runs up to the words that introduce the next one, and the last runs to the
        // end of the line. With "verticale: 20 horizontale: 30 frontale: 0", the first pass reads
        // "20" and leaves rest starting at " horizontale: ". When the next words are missing, end
        // is -1 and the test on it stops the pass before any length is computed.
        const qsizetype end = k < 2 ? rest.indexOf(words[k + 1]) : rest.size();
        const auto angle = rest.startsWith(words[k]) && end >= 0
                               ? parseNumber(rest.mid(words[k].size(), end - words[k].size()))
                               : std::nullopt;
        if (!angle)
            return fail(QStringLiteral("« Rotations de Rxyz: verticale: v horizontale: h frontale: f » attendu"));
        *angles[k] = *angle;
        rest = rest.mid(end);
    }
    ++pos_;
    return expect(u"");
}

// "Plan de face par défaut: BCD en 10 étapes": three one-letter point names
// and a whole number of steps.
bool Reader::readFrontPlane()
{
    const QStringView prefix = u"Plan de face par défaut: ";
    const QStringView line = current();
    // Asking for " en " exactly three characters after the prefix fixes the length of the names:
    // two or four letters move it and are refused.
    const qsizetype in = line.indexOf(u" en ");
    bool ok = line.startsWith(prefix) && in == prefix.size() + 3 && line.endsWith(u" étapes");
    const QStringView names = line.mid(prefix.size(), 3);
    ok = ok && std::all_of(names.begin(), names.end(), [](QChar c) { return c.isLetter(); });
    // Skips the 4 characters of " en " and leaves out the 7 of " étapes". For "BCD en 10 étapes"
    // the prefix takes 25 characters, so in is 28 and the line has 41: mid(32, 41 - 28 - 4 - 7)
    // takes 2 characters, "10".
    const QStringView steps = ok ? line.mid(in + 4, line.size() - in - 4 - 7) : QStringView();
    const int count = ok ? steps.toInt(&ok) : 0;
    if (!ok || count < 1)
        return fail(QStringLiteral("« Plan de face par défaut: XYZ en n étapes » attendu"));
    figure_.spaceHeader.frontPlane = names.toString();
    figure_.spaceHeader.frontSteps = count;
    ++pos_;
    return true;
}

// `end` is the line that closes the list: an empty line in a plane text, a fixed sentence in a
// space text. At least one definition is required before it.
bool Reader::readObjects(QStringView end)
{
    if (current() == end)
        return fail(QStringLiteral("une définition d'objet attendue"));
    while (!atEnd() && current() != end) {
        // Only a space text can get here, since in a plane text the empty line is itself the end
        // and has stopped the loop.
        if (current().isEmpty())
            return fail(QStringLiteral("%1 attendu").arg(quoted(end)));
        if (current().startsWith(u' '))
            return fail(QStringLiteral("une définition d'objet attendue à la marge, lu %1").arg(quoted(current())));
        if (!readDefinition(current()))
            return false;
    }
    return expect(end);
}

// Reads one object: its definition line, then the indented lines under it. The object joins
// figure_ only after both are accepted, so a definition that names itself finds nothing.
bool Reader::readDefinition(QStringView line)
{
    FigureObject o;
    o.line = int(pos_ + 1);
    QStringView rest;
    const KindRow *unnamed = nullptr;
    // An unnamed object starts with its kind's keyword. The blank required after the keyword keeps
    // a longer name that merely begins with the same letters from being taken for it.
    for (const KindRow &kindRow : kindTable()) {
        if (kindRow.keyword && line.startsWith(QStringView(kindRow.keyword)) &&
            line.mid(QStringView(kindRow.keyword).size()).startsWith(u' ')) {
            unnamed = &kindRow;
            break;
        }
    }
    qsizetype offset = 0;
    if (unnamed) {
        offset = QStringView(unnamed->keyword).size() + 1;
        rest = line.mid(offset);
        // An unnamed object is known by everything after its keyword, and the same text is then
        // matched against the pattern. Writing the same reference twice therefore counts as a
        // duplicate.
        o.name = rest.toString();
    } else {
        const qsizetype blank = line.indexOf(u' ');
        const QStringView name = blank < 0 ? line : line.left(blank);
        if (!isName(name))
            return fail(QStringLiteral("un nom d'objet attendu en début de ligne, lu %1").arg(quoted(name)));
        if (blank < 0)
            return fail(QStringLiteral("une définition attendue après %1").arg(quoted(name)));
        offset = blank + 1;
        rest = line.mid(offset);
        o.name = name.toString();
    }
    // "Roxy" is refused because the header already uses it for the frame. Names must be unique,
    // since operands and labels are found by name alone.
    if (o.name == u"Roxy" || figure_.indexOf(o.name) >= 0)
        return fail(QStringLiteral("%1 est déjà défini").arg(quoted(o.name)));

    // Starts with reached at -1, so the first failed attempt replaces it. After that only a
    // strictly farther one does: on a tie, the earlier row of the table gives the message.
    Attempt best;
    const KindRow *found = nullptr;
    for (const KindRow &kindRow : kindTable()) {
        // A line with a keyword is tried only against rows that have a keyword and share its kind;
        // a named line only against rows without one.
        if (bool(kindRow.keyword) != bool(unnamed) || (unnamed && kindRow.kind != unnamed->kind))
            continue;
        Attempt a = attempt(kindRow, rest);
        if (a.matched) {
            best = a;
            found = &kindRow;
            break;
        }
        if (a.reached > best.reached)
            best = a;
    }
    if (!found)
        return fail(reason(best, rest, offset));

    o.kind = found->kind;
    // The table says Point for both sorts of figure; in a space text it becomes Point3, which is
    // what pointNamed and the Point slot compare with later.
    o.yields = found->yields == ValueKind::Point ? pointKind() : found->yields;
    o.operands = best.operands;
    o.operandCount = best.operandCount;
    // Step past the definition before reading the indented lines, so that their errors carry their
    // own line number.
    ++pos_;
    if (!readIndented(o))
        return false;
    figure_.add(std::move(o));
    return true;
}

// Matches the words after the name against one kind's pattern, reading its
// operands by position.
Attempt Reader::attempt(const KindRow &kindRow, QStringView text) const
{
    Attempt a;
    const QStringView pattern(kindRow.pattern);
    // i walks the text and p the pattern. The pattern alternates fixed words with '%' and one
    // letter, the letter being the value of a Slot.
    qsizetype i = 0;
    qsizetype p = 0;
    while (p < pattern.size()) {
        if (pattern[p] == u'%') {
            const Slot slot = static_cast<Slot>(pattern[p + 1].toLatin1());
            p += 2;
            const qsizetype start = i;
            if (!readSlot(slot, text, i, a)) {
                a.reached = i;
                a.stop = Attempt::Stop::Slot;
                a.slot = slot;
                a.at = start;
                return a;
            }
            continue;
        }
        const qsizetype next = pattern.indexOf(u'%', p);
        const QStringView words = pattern.mid(p, next < 0 ? -1 : next - p);
        // Without this, a line that stops right after the fixed words would be reported as lacking
        // those words, only because their last blank is absent. Moving i to the end makes the next
        // slot fail there, so the message asks for the operand.
        if (words.endsWith(u' ') && text.mid(i) == words.chopped(1)) {
            // The fixed words are all there but the operand after them is not.
            i = text.size();
            p += words.size();
            continue;
        }
        // Fixed words must match whole. The letters they share with the text still count in
        // reached, so a misspelt ending ranks above a kind that differs from the first letter,
        // while at stays where the words should begin.
        if (!text.mid(i).startsWith(words)) {
            // How much of the fixed words did match, to report the nearest kind.
            qsizetype same = 0;
            while (same < words.size() && i + same < text.size() && text[i + same] == words[same])
                ++same;
            a.reached = i + same;
            a.stop = Attempt::Stop::Words;
            a.words = words;
            a.at = i;
            return a;
        }
        i += words.size();
        p += words.size();
    }
    if (i != text.size()) {
        a.reached = i;
        a.stop = Attempt::Stop::Trailing;
        a.at = i;
        return a;
    }
    a.matched = true;
    a.reached = i;
    return a;
}

// The error message of a failed attempt; `offset` is where `text` starts in its line.
QString Reader::reason(const Attempt &a, QStringView text, qsizetype offset) const
{
    if (!a.why.isEmpty())
        return a.why;
    // a.at counts from the start of `text`, so offset turns it into a place in the full line. The
    // cursor must still be on the definition line here, which holds because readDefinition steps
    // past it only after a match.
    const QString before = quoted(lines_[pos_].left(offset + a.at).trimmed());
    switch (a.stop) {
    case Attempt::Stop::Words:
        // Nothing was accepted before the missing words, so there is no "after ..." to show, and
        // the whole definition is called unknown.
        if (a.at == 0)
            return QStringLiteral("définition inconnue %1").arg(quoted(text));
        return QStringLiteral("%1 attendu après %2").arg(quoted(a.words.trimmed()), before);
    case Attempt::Stop::Slot:
        return QStringLiteral("%1 attendu après %2").arg(QLatin1String(slotDescription(a.slot)), before);
    case Attempt::Stop::Trailing: return QStringLiteral("fin de ligne attendue après %1").arg(before);
    case Attempt::Stop::None: break;
    }
    return QStringLiteral("définition inconnue %1").arg(quoted(text));
}

// Index of an earlier point with this name, or -1 when the name is unknown or belongs to another
// sort of object.
int Reader::pointNamed(QStringView name) const
{
    const int k = figure_.indexOf(name.toString());
    return k >= 0 && figure_.object(k).yields == pointKind() ? k : -1;
}

// "[a20m20]": the one way to cut the inner text into two earlier points.
std::optional<std::pair<int, int>> Reader::splitPair(QStringView inner) const
{
    std::optional<std::pair<int, int>> found;
    for (qsizetype cut = 1; cut < inner.size(); ++cut) {
        const int x = pointNamed(inner.left(cut));
        const int y = pointNamed(inner.mid(cut));
        if (x < 0 || y < 0)
            continue;
        if (found)
            return std::nullopt; // two ways: no way
        found = std::make_pair(x, y);
    }
    return found;
}

// Reads one operand at i. On success it appends to a.operands and moves i past the text used. On
// failure without a reason, i stays at the start; when the form is right but the meaning is not,
// `semantic` records why and puts i one further, so that attempt ranks higher.
bool Reader::readSlot(Slot slot, QStringView text, qsizetype &i, Attempt &a) const
{
    const qsizetype start = i;
    // Returns where the run of accepted characters ends and leaves i alone, so a refused token
    // needs no undoing.
    auto scanWhile = [&](auto accept) {
        qsizetype j = i;
        while (j < text.size() && accept(text[j]))
            ++j;
        return j;
    };
    auto nameChar = [](QChar c) { return c.isLetterOrNumber() || c == u'\''; };
    // There is no bounds check: a pattern must not ask for more than four operands. A Tetrahedron
    // slot fills all four by itself.
    auto addOperand = [&](Operand op) { a.operands[a.operandCount++] = op; };
    auto semantic = [&](const QString &why) {
        a.why = QStringLiteral("%1").arg(why);
        i = start + 1; // it read that far: prefer this reason to others
        return false;
    };

    switch (slot) {
    case Slot::Point:
    case Slot::Curve:
    case Slot::Line: {
        // A line can be given by its name or as "(AB)"; the second form is handed to PointPair
        // from the same place and stored as two points instead of one object.
        if (slot == Slot::Line && i < text.size() && text[i] == u'(')
            return readSlot(Slot::PointPair, text, i, a);
        const qsizetype end = scanWhile(nameChar);
        const QStringView name = text.mid(i, end - i);
        if (!isName(name))
            return false;
        const int k = figure_.indexOf(name.toString());
        if (k < 0)
            return semantic(QStringLiteral("%1 n'est pas défini plus haut").arg(quoted(name)));
        const ValueKind want = slot == Slot::Point   ? pointKind()
                               : slot == Slot::Curve ? ValueKind::Circle
                                                     : ValueKind::Line;
        if (figure_.object(k).yields != want)
            return semantic(QStringLiteral("%1 n'est pas %2").arg(quoted(name), QLatin1String(slotDescription(slot))));
        addOperand({Operand::Form::Object, k});
        i = end;
        return true;
    }
    case Slot::PointPair:
    case Slot::Segment:
    case Slot::Ray: {
        const QChar open = slot == Slot::PointPair ? u'(' : u'[';
        const QChar close = slot == Slot::Segment ? u']' : u')';
        if (i >= text.size() || text[i] != open)
            return false;
        ++i;
        const qsizetype end = scanWhile(nameChar);
        // The bracket was already passed, so i goes back to start: "[AB)" offered to a Segment
        // slot is a wrong form and must not count as progress over the Ray slot that fits it.
        if (end >= text.size() || text[end] != close || end == i) {
            i = start;
            return false;
        }
        const QStringView inner = text.mid(i, end - i);
        const auto pair = splitPair(inner);
        if (!pair)
            return semantic(QStringLiteral("%1 ne se lit pas comme deux points définis plus haut")
                                .arg(quoted(text.mid(start, end + 1 - start))));
        const auto form = slot == Slot::PointPair ? Operand::Form::Line
                          : slot == Slot::Ray     ? Operand::Form::Ray
                                                  : Operand::Form::Segment;
        addOperand({form, pair->first, pair->second});
        i = end + 1;
        return true;
    }
    case Slot::Number:
    case Slot::Which:
    case Slot::Whole: {
        // The scan is loose on purpose and parseNumber judges the token: "2-3" is taken whole and
        // refused, instead of being read as 2 with a remainder.
        const qsizetype end = scanWhile([](QChar c) { return c.isDigit() || c == u'-' || c == u'.'; });
        const QStringView token = text.mid(i, end - i);
        const auto v = parseNumber(token);
        if (!v)
            return false;
        if (slot == Slot::Which && *v != 1 && *v != 2)
            return false;
        // Tested on the spelling as well as the value: "2.0" is refused although it equals 2, and
        // so are 0 and negative numbers.
        if (slot == Slot::Whole && (token.contains(u'.') || *v < 1))
            return false;
        addOperand({Operand::Form::Constant, -1, -1, *v});
        i = end;
        return true;
    }
    case Slot::Abscissa: {
        // Three forms are told apart by their sign: "1/3" is stored as the constant 0.333...,
        // "x+y" as a Sum of two objects, and a lone name as an Object. The fraction is computed
        // now, while the other two keep indices so that they follow later changes of those
        // numbers.
        const qsizetype end = scanWhile([&](QChar c) { return nameChar(c) || c == u'+' || c == u'/'; });
        const QStringView token = text.mid(i, end - i);
        if (token.isEmpty())
            return false;
        auto realNamed = [&](QStringView name) {
            const int k = figure_.indexOf(name.toString());
            return k >= 0 && figure_.object(k).yields == ValueKind::Number ? k : -1;
        };
        // A zero denominator is refused here, before the division below.
        if (const qsizetype slash = token.indexOf(u'/'); slash >= 0) {
            const auto num = parseNumber(token.left(slash));
            const auto den = parseNumber(token.mid(slash + 1));
            if (!num || !den || *den == 0 || token.contains(u'.'))
                return semantic(QStringLiteral("%1 n'est pas une fraction de deux entiers").arg(quoted(token)));
            addOperand({Operand::Form::Constant, -1, -1, *num / *den});
        } else if (const qsizetype plus = token.indexOf(u'+'); plus >= 0) {
            const int x = realNamed(token.left(plus));
            const int y = realNamed(token.mid(plus + 1));
            if (x < 0 || y < 0)
                return semantic(
                    QStringLiteral("%1 n'est pas la somme de deux réels définis plus haut").arg(quoted(token)));
            addOperand({Operand::Form::Sum, x, y});
        } else {
            const int x = realNamed(token);
            if (x < 0)
                return semantic(QStringLiteral("%1 n'est pas un réel défini plus haut").arg(quoted(token)));
            addOperand({Operand::Form::Object, x});
        }
        i = end;
        return true;
    }
    case Slot::Triangle:
    case Slot::Tetrahedron: {
        const qsizetype want = slot == Slot::Triangle ? 3 : 4;
        const qsizetype end = scanWhile(nameChar);
        // The vertices are written without separators, one character each, so the run must have
        // exactly 3 or 4 characters: "ABCD" gives the four points A, B, C and D. Points with
        // longer names cannot be used in this form.
        if (end - i != want)
            return false;
        for (qsizetype k = i; k < end; ++k) {
            const int v = pointNamed(text.mid(k, 1));
            if (v < 0)
                return semantic(QStringLiteral("%1 n'est pas un point défini plus haut").arg(quoted(text.mid(k, 1))));
            addOperand({Operand::Form::Object, v});
        }
        i = end;
        return true;
    }
    }
    return false;
}

// Reads the lines under a definition: the parameters, required for a free kind, then an optional
// style line; without one, o.style keeps its defaults. The order is fixed.
bool Reader::readIndented(FigureObject &o)
{
    const KindRow &kindRow = kindRowOf(o.kind);
    const bool space = figure_.space == Figure::Space::Space;
    if (kindRow.freeParameters > 0) {
        const bool several = kindRow.freeParameters > 1;
        // The prefix contains the object's own name, so a line written for another object does not
        // match.
        const QString prefix =
            QStringLiteral("   Objet libre %1, %2: ").arg(o.name, several ? u"paramètres" : u"paramètre");
        const QStringView line = current();
        if (atEnd() || !line.startsWith(prefix))
            return fail(QStringLiteral("%1 attendu").arg(quoted(QStringView(prefix).trimmed())));
        const auto values = line.mid(prefix.size()).split(u", ");
        if (values.size() != kindRow.freeParameters)
            return fail(QStringLiteral("%1 paramètre(s) attendu(s) après %2")
                            .arg(kindRow.freeParameters)
                            .arg(quoted(QStringView(prefix).trimmed())));
        // o.parameters has room for three values, so a kind in the table must not declare more
        // free parameters than that.
        for (int k = 0; k < kindRow.freeParameters; ++k) {
            const auto v = parseNumber(values[k]);
            if (!v)
                return fail(QStringLiteral("un nombre attendu, lu %1").arg(quoted(values[k])));
            o.parameters[k] = *v;
        }
        ++pos_;
    }
    const QString prefix = space ? QStringLiteral("   Dessin de %1: ").arg(o.name)
                                 : QStringLiteral("   Objet dessinable %1, particularités: ").arg(o.name);
    if (!atEnd() && current().startsWith(prefix)) {
        const auto style = parseStyle(current().mid(prefix.size()));
        if (!style)
            return fail(
                QStringLiteral("des particularités attendues après %1").arg(quoted(QStringView(prefix).trimmed())));
        o.style = *style;
        ++pos_;
    }
    // Catches what the steps above did not use, such as a second style line or parameters given
    // for an object that has none, and names the object concerned.
    if (!atEnd() && current().startsWith(u"   "))
        return fail(QStringLiteral("ligne en retrait inattendue pour %1 : %2")
                        .arg(quoted(o.name), quoted(current().trimmed())));
    return true;
}

// The section is optional, and its closing empty line is expected only when the section is
// present. If two lines name the same object, the later label replaces the earlier one.
bool Reader::readDisplaySection()
{
    const QStringView prefix = u"A la place de ";
    if (!current().startsWith(prefix))
        return true;
    while (current().startsWith(prefix)) {
        const QStringView rest = current().mid(prefix.size());
        const qsizetype sep = rest.indexOf(u", afficher: ");
        if (sep < 0)
            return fail(QStringLiteral("« , afficher: » attendu"));
        const int k = figure_.indexOf(rest.left(sep).toString());
        if (k < 0)
            return fail(QStringLiteral("%1 n'est pas défini plus haut").arg(quoted(rest.left(sep))));
        const QStringView shown = rest.mid(sep + 12);
        Label label;
        // Text that looks like val(...) must be a valid one; a mistake inside it is an error and
        // does not fall back to a fixed label.
        if (shown.startsWith(u"val(") && shown.endsWith(u')')) {
            // mid(4) drops "val(" and chopped(1) the closing bracket: "val(d,2)" gives "d" and
            // "2", that is, the number d shown with 2 decimals. With any other count of parts,
            // numeric stays -1 and the check below refuses the line.
            const auto args = shown.mid(4).chopped(1).split(u',');
            const int numeric = args.size() == 2 ? figure_.indexOf(args[0].toString()) : -1;
            bool ok = false;
            const int decimals = args.size() == 2 ? args[1].toInt(&ok) : 0;
            if (numeric < 0 || figure_.object(numeric).yields != ValueKind::Number || !ok || decimals < 0)
                return fail(QStringLiteral("« val(nombre,décimales) » attendu, lu %1").arg(quoted(shown)));
            label.numeric = numeric;
            label.decimals = decimals;
        } else {
            label.text = shown.toString();
        }
        figure_.labels.insert(k, label);
        ++pos_;
    }
    return expect(u"");
}

// Checks the form of the option lists and keeps each line's list as written, without expanding
// entries such as "5-8". Like the display section, it may be absent, and it ends with an empty
// line when present.
bool Reader::readRestrictions()
{
    const QStringView prefix = u"Options interdites: ";
    if (!current().startsWith(prefix))
        return true;
    while (current().startsWith(prefix)) {
        const QStringView list = current().mid(prefix.size());
        for (QStringView entry : list.split(u',')) {
            bool ok = !entry.isEmpty();
            // all_of is true for an empty part, so emptiness is tested separately; that is what
            // refuses "5-" or "-8".
            for (QStringView part : entry.split(u'-'))
                ok = ok && !part.isEmpty() &&
                     std::all_of(part.begin(), part.end(), [](QChar c) { return c.isDigit(); });
            if (!ok)
                return fail(QStringLiteral("des numéros d'options attendus, lu %1").arg(quoted(list)));
        }
        figure_.forbiddenOptions << list.toString();
        ++pos_;
    }
    return expect(u"");
}

} // namespace

// The Reader lives only for this expression, while `text` is still there for its views; names,
// labels and messages are copied into QStrings, so the result does not depend on `text`
// afterwards.
ParseResult parseFigure(const QString &text) { return Reader(text).read(); }

} // namespace thales::figure
