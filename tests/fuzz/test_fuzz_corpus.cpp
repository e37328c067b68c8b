// The seed inputs of the figure language's fuzzing, read once each in every
// build: what the fuzzer once found stays found.
#include "figure_language_input.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class FuzzCorpusTest : public QObject
{
    Q_OBJECT
private slots:
    void seed_data();
    void seed();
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

QTEST_MAIN(FuzzCorpusTest)
#include "test_fuzz_corpus.moc"
