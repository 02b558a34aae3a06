// Feeds arbitrary bytes to the decoding of a service response body, as the API client does with
// what the network or the cache gives it. It returns a JSON object or fails with one of its two
// failures, never anything else; an object it returns decodes again to itself.
#include "core/network/api_client.h"
#include "core/network/api_exception.h"
#include "core/network/json_syntax_error.h"

#include "fuzz_property.h"

#include <QJsonDocument>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString body = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const QJsonObject object = ApiClient::decode(body);
        const QString compact = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
        fuzzRequire(ApiClient::decode(compact) == object, "a decoded object decodes again to itself");
    } catch (const ApiException &unexpected) {
        fuzzRequire(unexpected.message() == QStringLiteral("Неожиданный формат ответа сервера") && !unexpected.statusCode(),
                    "a body of another JSON kind is the unexpected-format failure");
    } catch (const JsonSyntaxError &) {
    }
    return 0;
}
