#include "print/image_file.h"

#include "base/folders.h"
#include "base/text_file.h"

#include <QImageReader>

namespace varenso {

QImage loadImage(const QString& name) {
    const QString path = programFile(name);
    if (name.isEmpty() || !isRegularFile(path))
        return {};
    QImageReader reader{path};
    reader.setAutoTransform(true);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

} // namespace varenso
