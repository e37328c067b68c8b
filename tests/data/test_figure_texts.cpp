// The stored figure texts of the 31 figure pages, read from the compiled-in
// resources and checked against the facts the program relies on: their text
// form, their sections, the kinds of their definition lines, and that every
// name they refer to is defined before it is used.
//
// The reader below is the test's own small one, independent of the figure
// engine's parser: a definition line is read by position (the first word is
// the name), and the rest is matched against the fixed words of each kind of
// the figure language's kind table, longest first.

#include "data/data.h"
#include "figure/model/kinds.h"
#include "tests/support/all_pages.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Pages whose stored text must open with the space header. readsCompletely compares this set with
// the flag parseFigure derives from the text itself, so a page that changes type has to be changed
// here too.
const QSet<QString> kSpacePages = {QStringLiteral("reciex4"), QStringLiteral("reciex4rem")};

// A letter, then letters, digits or apostrophes: "A'" and "m20" fit, "20m" does not. The pattern
// has no anchors because it is also pasted into larger patterns.
const QString kNameRx = QStringLiteral("[A-Za-z][A-Za-z0-9']*");
// At most eleven decimals, and a digit is needed on both sides of the dot, so "5" and "-0.25" fit
// but ".5" and "5." do not. The inner group is non-capturing, so pasting this into another pattern
// does not shift its capture numbers.
const QString kNumberRx = QStringLiteral("-?[0-9]+(?:\\.[0-9]{1,11})?");

bool isName(const QString &s)
{
    static const QRegularExpression rx(QStringLiteral("^") + kNameRx + QStringLiteral("$"));
    return rx.match(s).hasMatch();
}

bool isNumber(const QString &s)
{
    static const QRegularExpression rx(QStringLiteral("^") + kNumberRx + QStringLiteral("$"));
    return rx.match(s).hasMatch();
}

// What an object can be used as, coarser than its kind. resolveReferences stores one category for
// each named object and compares it with what an operand asks for.
enum class Category { Point, Real, Length, Line, Circle, Solid, Segment, HalfLine };

// One kind of definition line, as the figure language's kind table gives it.
// In a form, %X stands for an operand, by the table's slot letters: %P a point,
// %c a circle or arc, %l a line reference or a named line, %L a line
// reference "(XY)", %S a segment reference "[XY]", %R a half-line "[XY)", %e
// an abscissa expression, %r a number, %k "1" or "2", %g a whole number, %3
// and %4 three or four one-letter vertex names written together. The test
// numbers the kinds from 1 in the table's order of declaration.
struct Kind
{
    // Takes only what the kind table gives. The expression, the operand codes and the fixed length
    // stay empty until makeKinds has walked through the form.
    Kind(int number, const QString &form, Category category, int parameters, bool unnamed = false)
        : number(number), form(form), category(category), parameters(parameters), unnamed(unnamed)
    {
    }

    // Identifies the kind after the list has been sorted, when its position no longer does.
    int number;
    QString form;
    Category category;
    int parameters; // free-parameter count; 0 for a constructed object
    // True for kinds written with their keyword first and no name of their own; their form then
    // contains that keyword.
    bool unnamed;

    // Holds one capture group for each operand, so capture n belongs to the code at index n - 1.
    QRegularExpression rx;
    QString codes; // operand codes in order
    // Number of characters of the form outside its operands; the sort key that decides which kind
    // is tried first.
    int fixedLength = 0;
};

// Reduces a row of the engine's table to the test's categories, in two stages: first by the kind
// itself, then by the type of value it yields.
Category categoryOf(const thales::figure::KindRow &kindRow)
{
    using thales::figure::ValueKind;
    using K = thales::figure::Kind;
    // These four kinds get categories that the value types below never lead to, so they have to be
    // picked out first. Real and Length in particular must stay apart, because an abscissa
    // expression accepts only a free real.
    switch (kindRow.kind) {
    case K::FreeReal: return Category::Real;
    case K::Length: return Category::Length;
    case K::Segment: return Category::Segment;
    case K::HalfLine: return Category::HalfLine;
    default: break;
    }
    switch (kindRow.yields) {
    // Plane and space points share one category, so a %P operand is checked alike in both sorts of
    // figure.
    case ValueKind::Point:
    case ValueKind::Point3: return Category::Point;
    case ValueKind::Line: return Category::Line;
    case ValueKind::Circle: return Category::Circle;
    case ValueKind::Solid: return Category::Solid;
    case ValueKind::Number: break;
    }
    // Reached by a number kind other than the two handled above. Aborting makes a new kind of that
    // sort impossible to overlook when it is added to the table.
    qFatal("a number kind the test does not know");
}

// Turns each row of the engine's table into a matcher: the form is cut at its operands, the words
// between them are escaped, and each operand becomes a capture group.
QList<Kind> makeKinds()
{
    QList<Kind> kinds;
    for (const thales::figure::KindRow &kindRow : thales::figure::kindTable()) {
        const QString pattern = QString::fromUtf16(kindRow.pattern);
        // The keyword goes in front of the pattern because readDefinition hands over an unnamed
        // line whole, keyword included.
        const QString form = kindRow.keyword ? QString::fromUtf16(kindRow.keyword) + u' ' + pattern : pattern;
        // The number is the enumerator's value plus one. The rows of definitionKinds_data use
        // these numbers, so reordering the enumerators changes what those rows count.
        kinds.append(
            Kind(int(kindRow.kind) + 1, form, categoryOf(kindRow), kindRow.freeParameters, kindRow.keyword != nullptr));
    }
    // Several of these patterns have alternatives at their top level and depend on the capture
    // parentheses put round them below. Any group inside them must be non-capturing, or captures
    // and operand codes would no longer line up.
    const QHash<QChar, QString> operandRx = {
        {u'P', kNameRx},
        {u'c', kNameRx},
        {u'l', QStringLiteral("\\([A-Za-z0-9']+\\)|") + kNameRx},
        {u'L', QStringLiteral("\\([A-Za-z0-9']+\\)")},
        {u'S', QStringLiteral("\\[[A-Za-z0-9']+\\]")},
        {u'R', QStringLiteral("\\[[A-Za-z0-9']+\\)")},
        {u'e', kNameRx + QStringLiteral("(?:\\+") + kNameRx + QStringLiteral(")?|[0-9]+/[0-9]+")},
        {u'r', kNumberRx},
        {u'k', QStringLiteral("[12]")},
        {u'g', QStringLiteral("[0-9]+")},
        {u'3', QStringLiteral("[A-Za-z]{3}")},
        {u'4', QStringLiteral("[A-Za-z]{4}")},
    };
    for (Kind &kind : kinds) {
        // The anchors at both ends force a kind to account for the whole text, so a short form
        // cannot match just the beginning of a longer line.
        QString pattern = QStringLiteral("^");
        QString fixed;
        // For example, a form "a %P b" gives the fixed pieces "a " and " b" round one name group,
        // the codes "P" and a fixed length of 2 + 2 = 4.
        for (qsizetype i = 0; i < kind.form.size(); ++i) {
            if (kind.form[i] == u'%') {
                // Steps over the code letter as well, so that it is not taken for fixed text on
                // the next round. A form must therefore never end in a bare percent sign.
                const QChar code = kind.form[++i];
                // Fixed words are escaped so that brackets or dots in them are matched literally.
                // A code without an entry in the table above would yield an empty group, which
                // matches only empty text; a new slot letter needs its pattern there.
                pattern += QRegularExpression::escape(fixed) + QStringLiteral("(") + operandRx.value(code) +
                           QStringLiteral(")");
                kind.fixedLength += int(fixed.size());
                fixed.clear();
                kind.codes += code;
            } else {
                fixed += kind.form[i];
            }
        }
        // Adds the words after the last operand, or the whole form if it has no operand.
        pattern += QRegularExpression::escape(fixed) + QStringLiteral("$");
        kind.fixedLength += int(fixed.size());
        kind.rx = QRegularExpression(pattern);
    }
    // Longest fixed words first, so that "point libre sur la droite" is tried
    // before "point libre" and "projeté orthogonal de" before "projeté de".
    std::stable_sort(kinds.begin(), kinds.end(),
                     [](const Kind &a, const Kind &b) { return a.fixedLength > b.fixedLength; });
    // The sort is stable, so kinds with equally long fixed words keep the order of the table. From
    // here on a kind is found by its number, not by its index.
    return kinds;
}

// Builds the list on first use and keeps it for the whole run, so references to its elements stay
// valid.
const QList<Kind> &kinds()
{
    static const QList<Kind> all = makeKinds();
    return all;
}

// Searches by number because the list is ordered by fixed length. A number without a kind ends the
// run, since it could only come from a wrong table row or an entry that was never matched.
const Kind &kindNumbered(int number)
{
    for (const Kind &kind : kinds())
        if (kind.number == number)
            return kind;
    qFatal("no kind %d", number);
}

// One object of a figure: its definition line together with the indented lines that follow it.
struct Entry
{
    QString name; // for an unnamed object its reference, "(AB)"
    // Zero means no kind has matched yet; real numbers start at 1.
    int kind = 0;
    // Texts of the operands, in the same order as the codes of the kind.
    QStringList operands;
    // Kept apart from the list so that a missing line and a repeated line can both be detected.
    bool hasParameters = false;
    QStringList parameters;
    bool hasAttributes = false;
    QString attributes;
};

// Everything read from one text. parseFigure fills it from top to bottom and resolveReferences
// adds the splits; after an error it holds only what was read up to that point.
struct Figure
{
    bool space = false;
    // Kept as text, so that the tests compare the stored digits exactly and without conversion to
    // a floating-point number. They stay empty for a space figure.
    QString xmin, xmax, ymax;
    QList<Entry> entries;
    QStringList displays;
    QStringList restrictions;
    // The whole text cut into lines; the readers below share an index into it.
    QStringList lines;
    int parameterLines = 0;
    int planeAttributeLines = 0;
    int spaceAttributeLines = 0;
    // Bracketed pairs as split against the names defined before them.
    std::map<QString, std::pair<QString, QString>> splits;
};

// Converts the index, which starts at 0, to a line number that starts at 1.
QString lineError(int index, const QString &message)
{
    return QStringLiteral("line %1: %2").arg(index + 1).arg(message);
}

// Matches one definition line against the kinds; empty name on failure.
bool readDefinition(const QString &line, Entry &entry)
{
    // The first word alone decides which group of kinds is tried, so an object named by one of
    // these three words would be read as an unnamed one.
    const bool unnamed = line.startsWith(QStringLiteral("Segment ")) || line.startsWith(QStringLiteral("Droite ")) ||
                         line.startsWith(QStringLiteral("Demi-droite "));
    QString rest;
    if (unnamed) {
        // Everything after the first blank: "Droite (AB)" gives the name "(AB)".
        entry.name = line.section(u' ', 1);
        rest = line;
    } else {
        const qsizetype blank = line.indexOf(u' ');
        // Rejects a line without any blank, which includes the empty line, and one that starts
        // with a blank, as neither has both a name and a definition.
        if (blank <= 0)
            return false;
        entry.name = line.left(blank);
        // For "A point libre" the name is "A" and the text left to match is "point libre".
        rest = line.mid(blank + 1);
    }
    // The first match wins, so the result depends on the order set up in makeKinds.
    for (const Kind &kind : kinds()) {
        if (kind.unnamed != unnamed)
            continue;
        const QRegularExpressionMatch m = kind.rx.match(rest);
        if (!m.hasMatch())
            continue;
        entry.kind = kind.number;
        // Capture 0 is the whole match and is left out. No group is optional, so there are as many
        // operands as codes, which resolveReferences relies on when it indexes both with one
        // counter.
        for (int i = 1; i <= m.lastCapturedIndex(); ++i)
            entry.operands << m.captured(i);
        return true;
    }
    return false;
}

// Returns an empty string if the list is good, otherwise a message about the first bad word; the
// caller adds the line number.
QString checkAttributeList(const QString &list, bool space)
{
    static const QSet<QString> words = {
        QStringLiteral("rouge"),
        QStringLiteral("vert"),
        QStringLiteral("bleu"),
        QStringLiteral("rose"),
        QStringLiteral("vert foncé"),
        QStringLiteral("trait épais"),
        QStringLiteral("marque épaisse"),
        QStringLiteral("marque non dessinée"),
        QStringLiteral("nom non dessiné"),
        QStringLiteral("nom au-dessus"),
        QStringLiteral("nom au-dessous"),
        QStringLiteral("nom à gauche"),
        QStringLiteral("non dessiné"),
    };
    // Splitting at comma and blank keeps words of several parts such as "vert foncé" whole. A
    // missing blank or a doubled comma produces a piece that is not in the set and is reported as
    // unknown.
    const QStringList parts = list.split(QStringLiteral(", "));
    QSet<QString> seen;
    for (const QString &word : parts) {
        // "opaque" is accepted in space figures only.
        const bool known = words.contains(word) || (space && word == QStringLiteral("opaque"));
        if (!known)
            return QStringLiteral("unknown attribute word \"%1\"").arg(word);
        if (seen.contains(word))
            return QStringLiteral("attribute word \"%1\" twice").arg(word);
        seen.insert(word);
    }
    return {};
}

// Reads definitions and their indented lines up to the line equal to end, and leaves the index on
// that line for the caller to consume. A second pass then checks each object against the parameter
// count of its kind.
QString readEntries(Figure &f, int &i, const QString &end)
{
    const QStringList &L = f.lines;
    static const QRegularExpression parameterRx(QStringLiteral("^   Objet libre (.+), (paramètres|paramètre): (.+)$"));
    static const QRegularExpression planeAttributeRx(
        QStringLiteral("^   Objet dessinable (.+), particularités: (.+)$"));
    static const QRegularExpression spaceAttributeRx(QStringLiteral("^   Dessin de ([^:]+): (.+)$"));
    // In a plane figure end is the empty line. In a space figure it is a fixed heading, so an
    // empty line among the objects reaches readDefinition there and is an error.
    for (; i < L.size() && L[i] != end; ++i) {
        const QString &line = L[i];
        if (line.startsWith(u' ')) {
            // The length is tested before the fourth character is read, because a line of just
            // three blanks has none.
            if (!line.startsWith(QStringLiteral("   ")) || line.size() < 4 || line[3] == u' ')
                return lineError(i, QStringLiteral("not indented by exactly three blanks"));
            // Without this check the call to last() below would be made on an empty list.
            if (f.entries.isEmpty())
                return lineError(i, QStringLiteral("indented line before any definition"));
            // An indented line belongs to the definition most recently read, and the name it
            // repeats must agree.
            Entry &entry = f.entries.last();
            if (const auto m = parameterRx.match(line); m.hasMatch()) {
                // Fixes the order: definition, then at most one parameter line, then at most one
                // attribute line.
                if (entry.hasParameters || entry.hasAttributes)
                    return lineError(i, QStringLiteral("free-parameter line out of place"));
                if (m.captured(1) != entry.name)
                    return lineError(i, QStringLiteral("free-parameter line of another object"));
                entry.hasParameters = true;
                entry.parameters = m.captured(3).split(QStringLiteral(", "));
                for (const QString &value : std::as_const(entry.parameters))
                    if (!isNumber(value))
                        return lineError(i, QStringLiteral("not a number: \"%1\"").arg(value));
                // One value requires the singular and several require the plural, so "paramètres:
                // 3" and "paramètre: 1, 2" are both refused.
                const bool plural = m.captured(2) == QStringLiteral("paramètres");
                if (plural != (entry.parameters.size() > 1))
                    return lineError(i, QStringLiteral("\"paramètre\" and the count of values disagree"));
                ++f.parameterLines;
                continue;
            }
            // The two sorts of figure word this line differently, so the space flag must be set
            // before the objects are read.
            const QRegularExpressionMatch m = (f.space ? spaceAttributeRx : planeAttributeRx).match(line);
            if (!m.hasMatch())
                return lineError(i, QStringLiteral("neither a free-parameter nor an attribute line"));
            if (entry.hasAttributes)
                return lineError(i, QStringLiteral("second attribute line"));
            if (m.captured(1) != entry.name)
                return lineError(i, QStringLiteral("attribute line of another object"));
            if (const QString error = checkAttributeList(m.captured(2), f.space); !error.isEmpty())
                return lineError(i, error);
            entry.hasAttributes = true;
            entry.attributes = m.captured(2);
            // Counted separately so that indentedLineCounts can check the totals of both wordings.
            ++(f.space ? f.spaceAttributeLines : f.planeAttributeLines);
            continue;
        }
        Entry entry;
        if (!readDefinition(line, entry))
            return lineError(i, QStringLiteral("no definition kind matches \"%1\"").arg(line));
        f.entries << entry;
    }
    // The text ran out before the closing line was found.
    if (i >= L.size())
        return QStringLiteral("object section does not end");
    if (f.entries.isEmpty())
        return QStringLiteral("no object");
    // This has to wait until the section is complete, because a missing parameter line shows only
    // when the next definition or the end has been reached.
    for (const Entry &entry : std::as_const(f.entries)) {
        const Kind &kind = kindNumbered(entry.kind);
        // Free objects must have the line and constructed objects must not; a count of 0 in the
        // kind marks a constructed one.
        if (entry.hasParameters != (kind.parameters > 0))
            return QStringLiteral("%1: free-parameter line %2")
                .arg(entry.name, entry.hasParameters ? "on a constructed object" : "missing");
        if (entry.hasParameters && entry.parameters.size() != kind.parameters)
            return QStringLiteral("%1: %2 parameters, expected %3")
                .arg(entry.name)
                .arg(entry.parameters.size())
                .arg(kind.parameters);
    }
    return {};
}

// Moves the index on only if the line is as expected, so after a failure it still points at the
// offending line. An index past the end counts as a mismatch too.
QString expectLine(const Figure &f, int &i, const QString &expected)
{
    if (i >= f.lines.size() || f.lines[i] != expected)
        return lineError(i, QStringLiteral("expected \"%1\"").arg(expected));
    ++i;
    return {};
}

// Reads the optional lines of one section (those beginning with prefix), and
// the empty line after them.
QString readSection(const Figure &f, int &i, const QString &prefix, QStringList &out)
{
    while (i < f.lines.size() && f.lines[i].startsWith(prefix))
        out << f.lines[i++];
    // An absent section has no empty line of its own, so nothing is consumed then. The list must
    // be empty on entry, or an absent section would be taken for a present one.
    if (!out.isEmpty())
        return expectLine(f, i, QString());
    return {};
}

// Checks the text against one fixed sequence of lines and returns the first error, or an empty
// string. It looks at form only; whether the names exist is left to resolveReferences.
QString parseFigure(const QString &text, Figure &f)
{
    // The text ends without a line break, so the last element is the closing line itself. A
    // trailing break would add an empty element and fail the last check below.
    f.lines = text.split(QStringLiteral("\r\n"));
    // Every proper CR LF pair went into the split, so a CR or LF still present stood alone.
    for (int i = 0; i < f.lines.size(); ++i)
        if (f.lines[i].contains(u'\r') || f.lines[i].contains(u'\n'))
            return lineError(i, QStringLiteral("a lone CR or LF"));
    int i = 0;
    // Decided before anything is consumed; the branch below then expects the same first line again
    // as part of the sequence.
    f.space = !f.lines.isEmpty() && f.lines[0] == QStringLiteral("Figure d'espace");
    QString error;
    // Keeps the first error: once one is set, later calls change neither the index nor the
    // message. The result is true while all is well, which lets the calls be chained and stop at
    // the first failure.
    auto expect = [&](const QString &line) {
        if (error.isEmpty())
            error = expectLine(f, i, line);
        return error.isEmpty();
    };
    if (f.space) {
        if (!expect(QStringLiteral("Figure d'espace")) || !expect(QStringLiteral("Numéro de version: 1")) ||
            !expect(QString()) ||
            !expect(QStringLiteral("Uxyz par rapport à la petite dimension de la fenêtre: 0.1")) ||
            !expect(QStringLiteral("Rotations de Rxyz: verticale: -20 horizontale: 25 frontale: 0")) ||
            !expect(QString()))
            return error;
        // The heading serves as the end mark here and is left unread, which is why the next
        // statement expects it once more.
        if (error = readEntries(f, i, QStringLiteral("Parties cachées en pointillé")); !error.isEmpty())
            return error;
        if (!expect(QStringLiteral("Parties cachées en pointillé")) || !expect(QString()) ||
            !expect(QStringLiteral("Plan de face par défaut: BCD en 10 étapes")) || !expect(QString()))
            return error;
        if (error = readSection(f, i, QStringLiteral("Options interdites: "), f.restrictions); !error.isEmpty())
            return error;
    } else {
        if (!expect(QStringLiteral("Figure du plan")) || !expect(QStringLiteral("Numéro de version: 2")) ||
            !expect(QString()))
            return error;
        // The same number pattern replaces all three markers, giving three capture groups: Xmin,
        // Xmax and Ymax.
        static const QRegularExpression windowRx(
            QStringLiteral("^Position de Roxy: Xmin: (%1), Xmax: (%1), Ymax: (%1)$").arg(kNumberRx));
        // Past the end an empty string is matched instead, which fails and is reported like any
        // other wrong line.
        const auto m = windowRx.match(i < f.lines.size() ? f.lines[i] : QString());
        if (!m.hasMatch())
            return lineError(i, QStringLiteral("not a window line"));
        f.xmin = m.captured(1);
        f.xmax = m.captured(2);
        f.ymax = m.captured(3);
        ++i;
        if (!expect(QStringLiteral("Objet dessinable Roxy, particularités: rouge, non dessiné")) || !expect(QString()))
            return error;
        // The empty line ends the objects of a plane figure, so none may occur between them. It is
        // consumed by the expectation that follows.
        if (error = readEntries(f, i, QString()); !error.isEmpty())
            return error;
        if (!expect(QString()))
            return error;
        // Display lines come before restrictions. In the opposite order the display lines would be
        // left over and fail the expectation of "Commentaire".
        if (error = readSection(f, i, QStringLiteral("A la place de "), f.displays); !error.isEmpty())
            return error;
        if (error = readSection(f, i, QStringLiteral("Options interdites: "), f.restrictions); !error.isEmpty())
            return error;
        if (!expect(QStringLiteral("Commentaire")) || !expect(QString()))
            return error;
    }
    if (!expect(QStringLiteral("Fin de la figure")))
        return error;
    // The closing line must be the last one of the text.
    if (i != f.lines.size())
        return lineError(i, QStringLiteral("lines after \"Fin de la figure\""));
    return {};
}

Category categoryOfNumber(int kindNumber) { return kindNumbered(kindNumber).category; }

// Resolves every operand against the names defined on earlier lines.
QString resolveReferences(Figure &f)
{
    // Grows as the entries are walked, so at any moment it holds just the names defined on earlier
    // lines.
    QHash<QString, Category> defined; // named objects
    // Used only to detect duplicates. An operand such as "(AB)" is resolved through its two points
    // and does not need a line of its own that defines it.
    QSet<QString> references;         // unnamed objects, by their reference

    auto point = [&](const QString &name) -> QString {
        if (!defined.contains(name))
            return QStringLiteral("\"%1\" is not defined before").arg(name);
        if (defined.value(name) != Category::Point)
            return QStringLiteral("\"%1\" is not a point").arg(name);
        return {};
    };
    // Splits a bracketed reference into its two names. Names can be longer than one letter and
    // nothing separates them, so each cut is tried and exactly one may yield two defined names.
    auto pair = [&](const QString &bracketed) -> QString {
        const QString inner = bracketed.mid(1, bracketed.size() - 2);
        QStringList found;
        std::pair<QString, QString> split;
        // In "[a20m20]" the cuts give "a" and "20m20", "a2" and "0m20", and so on; only "a20" and
        // "m20" are both names. If A, AB, C and BC were all defined, "(ABC)" would split two ways
        // and be refused.
        for (qsizetype k = 1; k < inner.size(); ++k) {
            const QString a = inner.left(k), b = inner.mid(k);
            if (isName(a) && isName(b) && defined.contains(a) && defined.contains(b)) {
                found << a + u'|' + b;
                split = {a, b};
            }
        }
        // Zero ways means that a name is missing or defined later; more than one means that the
        // reference is ambiguous.
        if (found.size() != 1)
            return QStringLiteral("\"%1\" splits %2 ways (%3)").arg(bracketed).arg(found.size()).arg(found.join(u' '));
        // The key includes the brackets, so "(AB)" and "[AB]" are separate entries. A later use of
        // the same reference overwrites the earlier one.
        f.splits[bracketed] = split;
        // The search above accepts defined objects of any category, so both halves still have to
        // be checked as points.
        if (QString e = point(split.first); !e.isEmpty())
            return e;
        return point(split.second);
    };
    auto named = [&](const QString &name, Category category, const char *what) -> QString {
        if (!defined.contains(name))
            return QStringLiteral("\"%1\" is not defined before").arg(name);
        if (defined.value(name) != category)
            return QStringLiteral("\"%1\" is not a %2").arg(name, QLatin1String(what));
        return {};
    };

    // The operands are resolved before the entry's own name is added, so an object that refers to
    // itself is reported as not defined before.
    for (const Entry &entry : std::as_const(f.entries)) {
        const Kind &kind = kindNumbered(entry.kind);
        for (int k = 0; k < kind.codes.size(); ++k) {
            const QString &op = entry.operands[k];
            QString error;
            switch (kind.codes[k].unicode()) {
            case u'P': error = point(op); break;
            case u'c': error = named(op, Category::Circle, "circle"); break;
            // This operand has two spellings, told apart by the opening parenthesis: a pair of
            // points, or the name of a line.
            case u'l': error = op.startsWith(u'(') ? pair(op) : named(op, Category::Line, "line"); break;
            case u'L':
            case u'S':
            case u'R': error = pair(op); break;
            case u'e':
                // A fraction such as "1/3" contains no names. Otherwise there are one or two names
                // joined by a plus sign, and each must be a free real; a length is not accepted.
                if (!op.contains(u'/'))
                    for (const QString &name : op.split(u'+'))
                        if (error.isEmpty())
                            error = named(name, Category::Real, "free real");
                break;
            case u'3':
            case u'4':
                // Each character is a point name by itself, so "BCD" needs B, C and D to be
                // defined.
                for (const QChar c : op)
                    if (error.isEmpty())
                        error = point(QString(c));
                break;
            default: break; // numbers
            }
            if (!error.isEmpty())
                return QStringLiteral("%1: %2").arg(entry.name, error);
        }
        // "Roxy" is reserved because the header of a plane figure already declares it as a
        // drawable object.
        if (defined.contains(entry.name) || references.contains(entry.name) || entry.name == QStringLiteral("Roxy"))
            return QStringLiteral("%1 is defined twice").arg(entry.name);
        if (kind.unnamed) {
            references.insert(entry.name);
        } else {
            // readDefinition takes whatever stands before the first blank as the name, so its
            // characters are checked here. Unnamed objects skip this, as their reference contains
            // brackets.
            if (!isName(entry.name))
                return QStringLiteral("\"%1\" is not a name").arg(entry.name);
            defined.insert(entry.name, categoryOfNumber(entry.kind));
        }
    }

    static const QRegularExpression displayRx(QStringLiteral("^A la place de (%1), afficher: (.+)$").arg(kNameRx));
    static const QRegularExpression valRx(QStringLiteral("^val\\((%1),[0-9]+\\)$").arg(kNameRx));
    // Runs after all entries have been taken in, so a display line may refer to any object of the
    // figure.
    for (const QString &line : std::as_const(f.displays)) {
        const auto m = displayRx.match(line);
        if (!m.hasMatch())
            return QStringLiteral("not a display line: \"%1\"").arg(line);
        if (!defined.contains(m.captured(1)))
            return QStringLiteral("display line names the undefined \"%1\"").arg(m.captured(1));
        // Only the val(name,digits) form is looked into. Other replacement texts, such as the "x"
        // shown for m1 in cons4p, pass as they are.
        if (const auto v = valRx.match(m.captured(2)); v.hasMatch()) {
            // The fallback is a category that is not numeric, so an undefined name cannot pass for
            // a number.
            const Category c = defined.value(v.captured(1), Category::Point);
            if (!defined.contains(v.captured(1)) || (c != Category::Length && c != Category::Real))
                return QStringLiteral("display line shows \"%1\", not a numeric object").arg(v.captured(1));
        }
    }
    // Option paths are numbers joined by hyphens and separated by commas without blanks, as in
    // "2,3,3-5".
    static const QRegularExpression optionsRx(
        QStringLiteral("^Options interdites: [0-9]+(-[0-9]+)*(,[0-9]+(-[0-9]+)*)*$"));
    for (const QString &line : std::as_const(f.restrictions))
        if (!optionsRx.match(line).hasMatch())
            return QStringLiteral("not a restriction line: \"%1\"").arg(line);
    return {};
}

// The half-width shared by most plane figures, as text because it is compared digit for digit.
const QString kXmax = QStringLiteral("6.3814078125");

// Three plane pages have a window of their own; any other page falls back to the common value.
QString expectedXmax(const QString &page)
{
    static const QHash<QString, QString> special = {
        {QStringLiteral("cons4p"), QStringLiteral("10.39464089706")},
        {QStringLiteral("p"), QStringLiteral("5")},
        {QStringLiteral("p2"), QStringLiteral("3.73107698318")},
    };
    return special.value(page, kXmax);
}

// Complete expected section of a page, line by line and in order. An empty list means that the
// text must have no such section at all.
QStringList expectedRestrictions(const QString &page)
{
    static const QSet<QString> none = {QStringLiteral("cons4p"), QStringLiteral("d"), QStringLiteral("p"),
                                       QStringLiteral("p2"), QStringLiteral("reciex4rem")};
    if (none.contains(page))
        return {};
    if (page == QStringLiteral("p1"))
        return {QStringLiteral("Options interdites: 2,3,4,5")};
    if (page == QStringLiteral("reciex4"))
        return {QStringLiteral("Options interdites: 2,3,3-5,3-6,3-7,4,5,6")};
    if (page == QStringLiteral("cons1faire"))
        return {
            QStringLiteral("Options interdites: 2-1-1-2,2-1-1-3,2-1-1-4,2-1-1-5,2-1-1-6,2-1-1-7,2-1-1-8,2-1-1-9"),
            QStringLiteral("Options interdites: 2-1-2,2-1-4-2,2-1-5,2-1-6,2-1-7,2-1-8,2-1-9,2-2-1-3,2-2-1-4,2-2-1-5"),
            QStringLiteral("Options interdites: 2-2-1-6,2-2-1-7,2-2-1-8,2-2-1-9,2-2-2-2,2-2-3,2-2-4-2,2-2-4-3"),
            QStringLiteral("Options interdites: 2-2-4-4,2-2-4-5,2-2-4-6,2-2-4-7,2-2-5,2-2-6,2-2-7,2-2-8,2-3,2-4"),
            QStringLiteral("Options interdites: 2-5,2-6,2-7,2-8,2-9,2-10,2-11,3,4,5,6"),
        };
    return {QStringLiteral("Options interdites: 2,3,4,5,6")};
}

// The exact prefix match covers the pages whose name starts with "thales"; a page whose name
// merely contains the word, such as "recithales1", gets an empty list.
QStringList expectedDisplays(const QString &page)
{
    if (page.startsWith(QStringLiteral("thales")))
        return {QStringLiteral("A la place de u, afficher: val(a,1)")};
    if (page == QStringLiteral("cons4p"))
        return {
            QStringLiteral("A la place de a1, afficher: val(xa,0)"),
            QStringLiteral("A la place de b1, afficher: val(xb,0)"),
            QStringLiteral("A la place de c1, afficher: val(xc,0)"),
            QStringLiteral("A la place de m1, afficher: x"),
        };
    return {};
}

} // namespace

// initTestCase parses all pages once and the test functions then check the stored results, except
// for those on the raw text, which fetch it again.
class FigureTextsTest : public QObject
{
    Q_OBJECT

    std::map<QString, Figure> figures_;
    // Empty for a page that was read and resolved completely; readsCompletely turns any other
    // value into a failure.
    std::map<QString, QString> errors_;

    // Gives one row for each page, named after it, so that a failure names the page and the other
    // rows still run.
    static void addPageRows()
    {
        QTest::addColumn<QString>("page");
        for (const QString &page : pupil::allPages)
            QTest::newRow(qPrintable(page)) << page;
    }

    // The index operator adds an empty figure for an unknown page, so a misspelt name shows up as
    // a failed comparison further on and not as a failed lookup.
    const Figure &figure(const QString &page) { return figures_[page]; }

private slots:
    // Qt Test runs this before the first test function. Errors are stored and not asserted here,
    // because a failure at this point would keep all the tests from running.
    void initTestCase()
    {
        for (const QString &page : pupil::allPages) {
            Figure f;
            QString error = parseFigure(thales::data::figureText(page), f);
            // References are resolved only in a text that was read to its end, so the first error
            // is kept and not hidden by later ones.
            if (error.isEmpty())
                error = resolveReferences(f);
            errors_[page] = error;
            figures_[page] = f;
        }
    }

    void everyFigurePageHasItsText()
    {
        // Both lists are sorted first, so only their contents matter; a page that is missing,
        // extra or repeated on one side fails.
        QStringList expected = pupil::allPages;
        expected.sort();
        QStringList stored = thales::data::figurePages();
        stored.sort();
        QCOMPARE(stored, expected);
        // For this name the lookup must come back empty.
        QCOMPARE(thales::data::figureText(QStringLiteral("sommairethales")), QString());
    }

    void textForm_data() { addPageRows(); }
    void textForm()
    {
        QFETCH(QString, page);
        const QString text = thales::data::figureText(page);
        QVERIFY2(text.size() >= 989 && text.size() <= 2899, qPrintable(QString::number(text.size())));
        QVERIFY(!text.endsWith(QStringLiteral("\r\n")));
        QVERIFY(!text.contains(u'\t'));
        // The two counts belong together: "\n\r" has one of each character but no pair, so only
        // when all three numbers agree does each CR stand directly before its own LF.
        QCOMPARE(text.count(u'\r'), text.count(u'\n'));
        QCOMPARE(text.count(QStringLiteral("\r\n")), text.count(u'\n'));
        static const QSet<QChar> accents = {u'é', u'è', u'à', u'ê'};
        for (const QChar c : text)
            QVERIFY2(c.unicode() < 128 || accents.contains(c), qPrintable(QStringLiteral("character %1").arg(c)));
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        for (const QString &line : lines) {
            // This check also protects the one on indentation below: a line of three blanks fails
            // here, so the fourth character exists when it is read.
            QVERIFY2(!line.endsWith(u' '), qPrintable(line));
            QVERIFY2(line.size() <= 101, qPrintable(line));
            if (line.startsWith(u' '))
                QVERIFY2(line.startsWith(QStringLiteral("   ")) && line[3] != u' ', qPrintable(line));
        }
    }

    // Where textForm checks limits page by page, this requires the extremes to occur, so the
    // limits there cannot become loose. Sizes count UTF-16 units, so an accented letter counts as
    // one.
    void textSizesAndLongestLine()
    {
        QCOMPARE(thales::data::figureText(QStringLiteral("thales1")).size(), 2305);
        QCOMPARE(thales::data::figureText(QStringLiteral("cons4p")).size(), 2899);
        // Starts above any real size, so that the first page always replaces it.
        qsizetype shortest = 1 << 30, longest = 0, longestLine = 0;
        QSet<QChar> outsideAscii;
        for (const QString &page : pupil::allPages) {
            const QString text = thales::data::figureText(page);
            shortest = std::min(shortest, text.size());
            longest = std::max(longest, text.size());
            for (const QString &line : text.split(QStringLiteral("\r\n")))
                longestLine = std::max(longestLine, line.size());
            for (const QChar c : text)
                if (c.unicode() >= 128)
                    outsideAscii.insert(c);
        }
        QCOMPARE(shortest, 989);
        QCOMPARE(longest, 2899);
        QCOMPARE(longestLine, 101);
        // Equality in both directions: no other character occurs, and each of the four is used at
        // least once in the whole set.
        QCOMPARE(outsideAscii, (QSet<QChar>{u'é', u'è', u'à', u'ê'}));
    }

    void readsCompletely_data() { addPageRows(); }
    void readsCompletely()
    {
        QFETCH(QString, page);
        // The stored error comes first, because the comparison after it means little for a figure
        // that was read only in part.
        QVERIFY2(errors_[page].isEmpty(), qPrintable(errors_[page]));
        QCOMPARE(figure(page).space, kSpacePages.contains(page));
    }

    void windowLine_data() { addPageRows(); }
    void windowLine()
    {
        QFETCH(QString, page);
        const Figure &f = figure(page);
        // A space figure has no window line, so the row passes once the field is found empty.
        if (f.space) {
            QVERIFY(f.xmax.isEmpty());
            return;
        }
        QCOMPARE(f.xmax, expectedXmax(page));
        // The window is symmetric about the origin and its top equals its right edge, so a single
        // expected number settles all three values.
        QCOMPARE(f.xmin, QStringLiteral("-") + f.xmax);
        QCOMPARE(f.ymax, f.xmax);
    }

    void windowCounts()
    {
        int common = 0, plane = 0;
        for (const QString &page : pupil::allPages) {
            if (figure(page).space)
                continue;
            ++plane;
            common += figure(page).xmax == kXmax;
        }
        // The 31 pages less the two in kSpacePages.
        QCOMPARE(plane, 29);
        // The 29 plane figures less the three with a window of their own in expectedXmax.
        QCOMPARE(common, 26);
    }

    void definitionKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("figureCount");
        // Each row holds the kind number, the number of definitions of that kind over all pages,
        // and the number of figures that contain one: {2, 8, 2} means eight definitions in two
        // figures.
        const int table[][3] = {
            {1, 91, 29}, {2, 8, 2},  {3, 13, 13},  {4, 2, 2},     {5, 1, 1},  {6, 1, 1},  {7, 20, 12},   {8, 15, 7},
            {9, 21, 21}, {10, 5, 3}, {11, 16, 14}, {12, 2, 2},    {13, 3, 2}, {14, 2, 2}, {15, 26, 6},   {16, 8, 6},
            {17, 1, 1},  {18, 2, 2}, {19, 2, 1},   {20, 4, 4},    {21, 4, 4}, {22, 6, 2}, {23, 106, 15}, {24, 2, 1},
            {25, 9, 3},  {26, 2, 2}, {27, 41, 13}, {28, 113, 28}, {29, 1, 1},
        };
        for (const auto &row : table)
            QTest::addRow("%d %s", row[0], qPrintable(kindNumbered(row[0]).form)) << row[0] << row[1] << row[2];
    }
    void definitionKinds()
    {
        QFETCH(int, kind);
        QFETCH(int, count);
        QFETCH(int, figureCount);
        int found = 0, inFigures = 0;
        for (const QString &page : pupil::allPages) {
            const auto &entries = figure(page).entries;
            const auto n = std::count_if(entries.begin(), entries.end(),
                                         [&](const Entry &e) { return e.kind == kind; });
            found += int(n);
            // Adds one for a figure however often the kind occurs in it.
            inFigures += n > 0;
        }
        QCOMPARE(found, count);
        QCOMPARE(inFigures, figureCount);
    }

    // The three counters come from the parser and the last total from the raw lines. As 136 + 284
    // + 45 = 465, no indented line escaped classification.
    void indentedLineCounts()
    {
        int parameters = 0, plane = 0, space = 0, indented = 0;
        for (const QString &page : pupil::allPages) {
            const Figure &f = figure(page);
            parameters += f.parameterLines;
            plane += f.planeAttributeLines;
            space += f.spaceAttributeLines;
            indented += int(
                std::count_if(f.lines.begin(), f.lines.end(), [](const QString &l) { return l.startsWith(u' '); }));
        }
        QCOMPARE(parameters, 136);
        QCOMPARE(plane, 284);
        QCOMPARE(space, 45);
        QCOMPARE(indented, 465);
    }

    void displaySection_data() { addPageRows(); }
    void displaySection()
    {
        QFETCH(QString, page);
        QCOMPARE(figure(page).displays, expectedDisplays(page));
    }

    void displayLinesInAll()
    {
        int lines = 0;
        for (const QString &page : pupil::allPages)
            lines += int(figure(page).displays.size());
        // Four lines from cons4p and one from each page whose name starts with "thales", which
        // makes three such pages.
        QCOMPARE(lines, 7);
    }

    void restrictionSection_data() { addPageRows(); }
    void restrictionSection()
    {
        QFETCH(QString, page);
        QCOMPARE(figure(page).restrictions, expectedRestrictions(page));
    }

    // The rows cover names with digits or an apostrophe, names sharing a first letter, and
    // references used before or without a line that defines them.
    void bracketedPairSplits_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("autresex6 [a20m20]") << "autresex6"
                                            << "[a20m20]"
                                            << "a20"
                                            << "m20";
        QTest::newRow("autresex6 [m2b2]") << "autresex6"
                                          << "[m2b2]"
                                          << "m2"
                                          << "b2";
        QTest::newRow("recithales1 [NN1]") << "recithales1"
                                           << "[NN1]"
                                           << "N"
                                           << "N1";
        QTest::newRow("reciex4 (G2G1)") << "reciex4"
                                        << "(G2G1)"
                                        << "G2"
                                        << "G1";
        QTest::newRow("d (m1d1)") << "d"
                                  << "(m1d1)"
                                  << "m1"
                                  << "d1";
        QTest::newRow("p2 [m10h10]") << "p2"
                                     << "[m10h10]"
                                     << "m10"
                                     << "h10";
        QTest::newRow("p [AA']") << "p"
                                 << "[AA']"
                                 << "A"
                                 << "A'";
        QTest::newRow("cons1voir (AB) before its line") << "cons1voir"
                                                        << "(AB)"
                                                        << "A"
                                                        << "B";
        QTest::newRow("cons4p (Ou) with no line of its own") << "cons4p"
                                                             << "(Ou)"
                                                             << "O"
                                                             << "u";
        QTest::newRow("autresex6 (AM) with no line of its own") << "autresex6"
                                                                << "(AM)"
                                                                << "A"
                                                                << "M";
    }
    void bracketedPairSplits()
    {
        QFETCH(QString, page);
        QFETCH(QString, reference);
        QFETCH(QString, first);
        QFETCH(QString, second);
        const auto &splits = figure(page).splits;
        // A lookup that adds nothing, so a reference that never occurred is reported by its text
        // instead of being compared as two empty names.
        const auto it = splits.find(reference);
        QVERIFY2(it != splits.end(), qPrintable(reference));
        QCOMPARE(it->second.first, first);
        QCOMPARE(it->second.second, second);
    }

    // The fixed exercises state three lengths of their figure with two
    // decimals; the stored parameters must give exactly these.
    void statedLengthsFollowFromStoredParameters_data()
    {
        QTest::addColumn<QString>("page");
        // The order is the same as in the computed array of the test. A value of -1 marks a length
        // that the exercise does not state.
        QTest::addColumn<QList<double>>("lengths"); // am, an, ab, ac, mn, bc
        QTest::newRow("autresex1") << "autresex1" << QList<double>{2.37, 1.57, 6.24, 4.12, -1, -1};
        QTest::newRow("autresex2") << "autresex2" << QList<double>{8.39, 7.1, 5.38, 4.55, -1, -1};
        QTest::newRow("autresex3") << "autresex3" << QList<double>{-1, 4, -1, 7.18, 2.7, 4.86};
    }
    void statedLengthsFollowFromStoredParameters()
    {
        QFETCH(QString, page);
        QFETCH(QList<double>, lengths);
        const auto &entries = figure(page).entries;
        // Index 6 is read below. The test also relies on the order of the entries: three points
        // with two coordinates each come first, and the point on the line is the seventh.
        QVERIFY(entries.size() >= 7);
        auto at = [&](int i) {
            return QPointF(entries[i].parameters[0].toDouble(), entries[i].parameters[1].toDouble());
        };
        const QPointF e = at(0), f = at(1), g = at(2);
        // This abscissa may be negative or greater than 1, so lengths use its absolute value. In
        // autresex2, 8.39 / 5.38 is about 1.56, which puts the point outside the segment [EF].
        const double t = entries[6].parameters[0].toDouble(); // the point on (EF), abscissa in (E, F)
        auto dist = [](QPointF p, QPointF q) { return std::hypot(p.x() - q.x(), p.y() - q.y()); };
        // (IJ) is parallel to (FG), so J divides [EG] as I divides [EF].
        const double computed[6] = {std::abs(t) * dist(e, f),
                                    std::abs(t) * dist(e, g),
                                    dist(e, f),
                                    dist(e, g),
                                    std::abs(t) * dist(f, g),
                                    dist(f, g)};
        // Computed lengths are rounded to two decimals before the comparison. For autresex1, 2.37
        // / 6.24 and 1.57 / 4.12 are both about 0.38, the one ratio that has to produce both
        // stated values.
        for (int k = 0; k < 6; ++k)
            if (lengths[k] >= 0)
                QCOMPARE(std::round(computed[k] * 100) / 100, lengths[k]);
    }
};

// Supplies a main function without a GUI application, which is enough because the tests work on
// text and numbers alone. The moc include after it is needed since the class with Q_OBJECT is
// declared in a source file.
QTEST_GUILESS_MAIN(FigureTextsTest)
#include "test_figure_texts.moc"
