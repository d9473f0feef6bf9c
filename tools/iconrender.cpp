// Build tool: renders the application's SVG drawings to PNG and writes the resource collection
// file that lists them under ":/Resources/". Usage: iconrender <list> <drawing folder> <output folder>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace {

// One entry of the list: parseLine fills it from a text line and render turns it into a PNG.
struct Picture
{
    QString resourceName;
    QString drawing;
    // In pixels; the height is not listed but follows from the proportions of the drawing's view
    // box.
    int width = 0;
    QRectF roundedArea; // in drawing units; empty when the corners stay as drawn
    qreal cornerRadius = 0;
};

// Reads "Key Big.png key.svg 48 2,2,60,60,8" as the resource name "Key Big.png", the drawing
// key.svg, a width of 48 and a rounded area at 2,2 sized 60 by 60 with radius 8. The area is
// optional. On false the picture may be partly filled and must not be used.
bool parseLine(const QString &line, Picture &picture)
{
    // The resource name may hold blanks, so it runs up to its extension.
    const int end = line.indexOf(QLatin1String(".png"));
    if (end < 0)
        return false;
    picture.resourceName = line.left(end + 4).trimmed();
    const QStringList fields = line.mid(end + 4).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (fields.size() < 2)
        return false;
    picture.drawing = fields.at(0);
    bool ok = false;
    picture.width = fields.at(1).toInt(&ok);
    if (!ok || picture.width <= 0)
        return false;
    // Blanks separate the fields, so the five numbers of the area (x, y, width, height, radius)
    // are joined by commas alone.
    if (fields.size() > 2) {
        const QStringList area = fields.at(2).split(QLatin1Char(','));
        if (area.size() != 5)
            return false;
        picture.roundedArea = QRectF(area[0].toDouble(), area[1].toDouble(), area[2].toDouble(), area[3].toDouble());
        picture.cornerRadius = area[4].toDouble();
    }
    return true;
}

bool render(const Picture &picture, const QString &drawingFolder, const QString &outputFile)
{
    QSvgRenderer renderer(QDir(drawingFolder).filePath(picture.drawing));
    if (!renderer.isValid())
        return false;
    const QRectF viewBox = renderer.viewBoxF();
    // Pixels per drawing unit: a 64 by 32 view box at width 48 gives 0.75, hence an image 24
    // pixels high.
    const qreal scale = picture.width / viewBox.width();
    QImage image(picture.width, qRound(viewBox.height() * scale), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, which would show wherever the drawing paints
    // nothing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    if (!picture.roundedArea.isEmpty()) {
        // Clears all that lies outside the rounded area, margins as well as corners. The area is
        // given in drawing units, so position, size and radius are scaled to pixels first.
        QPainterPath keep;
        const QRectF area(picture.roundedArea.topLeft() * scale, picture.roundedArea.size() * scale);
        keep.addRoundedRect(area, picture.cornerRadius * scale, picture.cornerRadius * scale);
        QPainterPath cut;
        cut.addRect(QRectF(image.rect()));
        // Clear mode erases what is already painted; with the default mode, filling with a
        // transparent colour would change nothing.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillPath(cut.subtracted(keep), Qt::transparent);
    }
    painter.end();
    return image.save(outputFile, "PNG");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: iconrender <list> <drawing folder> <output folder>\n");
        return 2;
    }
    QFile list(arguments.at(1));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "iconrender: cannot read %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    const QString outputFolder = arguments.at(3);
    QDir().mkpath(outputFolder);

    // Built in memory and written after the last picture, so a bad line or a failed drawing leaves
    // an earlier collection file as it was.
    QString collection;
    QTextStream out(&collection);
    out << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/Resources\">\n";
    int lineNumber = 0;
    QTextStream in(&list);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // Counted before blank lines and # comments are skipped, so that the error message gives
        // the line's place in the list.
        ++lineNumber;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        Picture picture;
        if (!parseLine(line, picture)) {
            std::fprintf(stderr, "iconrender: line %d is not understood\n", lineNumber);
            return 1;
        }
        // The width is part of the name, so one drawing can be listed at several sizes: key.svg at
        // 48 becomes key-48.png.
        const QString fileName = QFileInfo(picture.drawing).completeBaseName()
            + QLatin1Char('-') + QString::number(picture.width) + QLatin1String(".png");
        if (!render(picture, arguments.at(2), QDir(outputFolder).filePath(fileName))) {
            std::fprintf(stderr, "iconrender: cannot render %s\n", qPrintable(picture.drawing));
            return 1;
        }
        // The alias is the name the application looks up; the file name is relative to the
        // collection file, which lies in the same folder.
        out << "  <file alias=\"" << picture.resourceName.toHtmlEscaped() << "\">" << fileName << "</file>\n";
    }
    out << "</qresource>\n</RCC>\n";

    // Always rewritten: its new time stamp is what makes the build compile the new pictures in.
    QFile qrc(QDir(outputFolder).filePath(QStringLiteral("halvex_resources.qrc")));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate) || qrc.write(collection.toUtf8()) < 0) {
        std::fprintf(stderr, "iconrender: cannot write %s\n", qPrintable(qrc.fileName()));
        return 1;
    }
    return 0;
}
