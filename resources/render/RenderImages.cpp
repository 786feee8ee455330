// Build-time tool: renders the program's SVG drawings to the pictures the resources carry.
//
//   RenderImages MANIFEST SOURCE_DIR OUTPUT_DIR
//
// Each manifest line is "output|source.svg|width|height|label|overlay.svg" ('#' starts a
// comment; the last two may be left out). The label replaces "@LABEL@" in the drawing, so
// one drawing serves a whole family of drives; the overlay is drawn over it (the padlock of
// the locked variants).
// The output's suffix chooses the format: PNG, or GIF for the help texts' bullets (Qt
// reads GIF but has no writer, hence the small encoder below).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <cstdio>

namespace {

// GIF has one transparent palette entry and no partial transparency: an edge pixel is
// blended over white (the help pages' background) and counts as opaque from alpha 64 on.
QList<QRgb> gifPixels(const QImage& image, QList<QRgb>& palette, QList<uchar>& indices) {
  palette = {qRgb(255, 255, 255)};  // entry 0: transparent
  QHash<QRgb, int> index;
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < argb.height(); ++y) {
    for (int x = 0; x < argb.width(); ++x) {
      const QRgb p = argb.pixel(x, y);
      if (qAlpha(p) < 64) {
        indices.append(0);
        continue;
      }
      const int a = qAlpha(p);
      auto over = [a](int c) { return (c * a + 255 * (255 - a)) / 255; };
      // 5 bits per channel keeps any small drawing within the 255 colours left.
      const QRgb c = qRgb(over(qRed(p)) & 0xF8, over(qGreen(p)) & 0xF8, over(qBlue(p)) & 0xF8);
      auto it = index.find(c);
      if (it == index.end()) {
        if (palette.size() == 256) {
          indices.append(uchar(palette.size() - 1));
          continue;
        }
        it = index.insert(c, int(palette.size()));
        palette.append(c);
      }
      indices.append(uchar(*it));
    }
  }
  return palette;
}

// LZW without compression: 9-bit codes, a clear code before the table would need 10 bits.
QByteArray gifImageData(const QList<uchar>& indices) {
  QByteArray out;
  quint32 bits = 0;
  int count = 0;
  auto emitCode = [&](int code) {
    bits |= quint32(code) << count;
    count += 9;
    while (count >= 8) {
      out.append(char(bits & 0xFF));
      bits >>= 8;
      count -= 8;
    }
  };
  const int clear = 256, end = 257;
  int sinceClear = 0;
  emitCode(clear);
  for (uchar i : indices) {
    if (sinceClear == 250) {
      emitCode(clear);
      sinceClear = 0;
    }
    emitCode(i);
    ++sinceClear;
  }
  emitCode(end);
  if (count > 0) out.append(char(bits & 0xFF));
  return out;
}

bool writeGif(const QImage& image, const QString& path) {
  QList<QRgb> palette;
  QList<uchar> indices;
  gifPixels(image, palette, indices);
  QByteArray gif("GIF89a");
  auto word = [&gif](int v) {
    gif.append(char(v & 0xFF));
    gif.append(char((v >> 8) & 0xFF));
  };
  word(image.width());
  word(image.height());
  gif.append(char(0xF7));  // global colour table of 256 entries
  gif.append('\0');
  gif.append('\0');
  for (int i = 0; i < 256; ++i) {
    const QRgb c = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
    gif.append(char(qRed(c)));
    gif.append(char(qGreen(c)));
    gif.append(char(qBlue(c)));
  }
  gif.append("\x21\xF9\x04\x01\x00\x00\x00\x00", 8);  // entry 0 is transparent
  gif.append(',');
  word(0);
  word(0);
  word(image.width());
  word(image.height());
  gif.append('\0');
  gif.append(char(8));  // minimum code size
  const QByteArray data = gifImageData(indices);
  for (qsizetype at = 0; at < data.size(); at += 255) {
    const QByteArray block = data.mid(at, 255);
    gif.append(char(block.size()));
    gif.append(block);
  }
  gif.append('\0');
  gif.append(';');
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(gif) == gif.size();
}

bool drawOnto(QImage& image, const QString& sourcePath, const QString& label) {
  QFile source(sourcePath);
  if (!source.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "RenderImages: cannot read %s\n", qPrintable(sourcePath));
    return false;
  }
  QByteArray svg = source.readAll();
  svg.replace("@LABEL@", label.toHtmlEscaped().toUtf8());
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) {
    std::fprintf(stderr, "RenderImages: %s is not a valid drawing\n", qPrintable(sourcePath));
    return false;
  }
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  renderer.render(&painter);
  return true;
}

bool render(const QStringList& sourcePaths, const QString& label, QSize size, const QString& outputPath) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  for (const QString& sourcePath : sourcePaths) {
    if (!drawOnto(image, sourcePath, label)) return false;
  }
  QDir().mkpath(QFileInfo(outputPath).path());
  const bool ok = outputPath.endsWith(QLatin1String(".gif")) ? writeGif(image, outputPath)
                                                             : image.save(outputPath, "PNG");
  if (!ok) std::fprintf(stderr, "RenderImages: cannot write %s\n", qPrintable(outputPath));
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);  // fonts for the drive labels
  if (argc != 4) {
    std::fprintf(stderr, "usage: RenderImages MANIFEST SOURCE_DIR OUTPUT_DIR\n");
    return 2;
  }
  QFile manifest(QString::fromLocal8Bit(argv[1]));
  if (!manifest.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::fprintf(stderr, "RenderImages: cannot read %s\n", argv[1]);
    return 1;
  }
  const QDir sources(QString::fromLocal8Bit(argv[2]));
  const QDir outputs(QString::fromLocal8Bit(argv[3]));
  QTextStream in(&manifest);
  int failures = 0;
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    const QStringList f = line.split(QLatin1Char('|'));
    if (f.size() < 4) {
      std::fprintf(stderr, "RenderImages: bad line: %s\n", qPrintable(line));
      ++failures;
      continue;
    }
    const QSize size(f[2].toInt(), f[3].toInt());
    QStringList drawings{sources.filePath(f[1])};
    if (!f.value(5).isEmpty()) drawings.append(sources.filePath(f[5]));
    if (!render(drawings, f.value(4), size, outputs.filePath(f[0]))) ++failures;
  }
  return failures == 0 ? 0 : 1;
}
