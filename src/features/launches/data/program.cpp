#include "features/launches/data/program.h"

#include "core/utils/json_reader.h"
#include "core/utils/variants.h"

using J = JsonReader;

Program Program::fromJson(const QJsonObject &json)
{
    Program program;
    program.m_name = J::str(json, u"name");
    program.m_description = J::strOrNull(json, u"description");
    program.m_image = ImageRef::fromJson(J::obj(json, u"image"));
    return program;
}

QVariant Program::descriptionForQml() const { return variantOf(m_description); }
QVariant Program::imageForQml() const { return variantOf(m_image); }
