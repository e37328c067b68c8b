// The seed inputs of the figure language's fuzzing, read once each in every
// build: what the fuzzer once found stays found. And the fuzzer's dictionary
// holds the words of every kind of the language.
#include "figure/model/kinds.h"
#include "figure_language_input.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

// The dictionary's words: one quoted word a line, bytes written \xHH.
QStringList dictionaryWords()
{
    QFile file(QStringLiteral(THALES_FUZZ_DICTIONARY));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList words;
    static const QRegularExpression escape(QStringLiteral("\\\\x([0-9A-Fa-f]{2})"));
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (!line.startsWith('"') || !line.endsWith('"'))
            continue;
        const QString quoted = QString::fromLatin1(line.mid(1, line.size() - 2));
        QByteArray bytes;
        qsizetype at = 0;
        for (const QRegularExpressionMatch &m : escape.globalMatch(quoted)) {
            bytes += quoted.mid(at, m.capturedStart() - at).toLatin1();
            bytes += char(m.captured(1).toInt(nullptr, 16));
            at = m.capturedEnd();
        }
        bytes += quoted.mid(at).toLatin1();
        words << QString::fromUtf8(bytes);
    }
    return words;
}

} // namespace

class FuzzCorpusTest : public QObject
{
    Q_OBJECT
private slots:
    void seed_data();
    void seed();
    void dictionaryHasTheWordsOfEveryKind();
};

void FuzzCorpusTest::seed_data()
{
    QTest::addColumn<QString>("path");
    const QDir corpus(QStringLiteral(THALES_FUZZ_CORPUS));
    const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
    QVERIFY(files.size() >= 10);
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << corpus.filePath(file);
}

void FuzzCorpusTest::seed()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    thales::fuzz::readInput(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size()));
}

// The fixed words of every kind, between its operands, stand in the
// dictionary (punctuation alone aside), so that the fuzzer tries every kind.
void FuzzCorpusTest::dictionaryHasTheWordsOfEveryKind()
{
    const QStringList words = dictionaryWords();
    QVERIFY(words.size() >= 50);
    static const QRegularExpression operand(QStringLiteral("%."));
    for (const thales::figure::KindRow &kind : thales::figure::kindTable()) {
        const QString pattern = QString::fromUtf16(kind.pattern);
        QStringList fixed = pattern.split(operand);
        if (kind.keyword)
            fixed << QString::fromUtf16(kind.keyword);
        for (const QString &piece : fixed) {
            const QString word = piece.trimmed();
            if (word.size() < 2)
                continue;
            const bool found = std::any_of(words.begin(), words.end(),
                                           [&](const QString &w) { return w.contains(word); });
            QVERIFY2(found,
                     qPrintable(QStringLiteral("\"%1\" (of \"%2\") is not in the dictionary").arg(word, pattern)));
        }
    }
}

QTEST_MAIN(FuzzCorpusTest)
#include "test_fuzz_corpus.moc"
