#pragma once
// URIs as messages show them.
#include <string>
#include <string_view>

namespace platform {

// The URI with any password in its user information left out ("ipp://alice:secret@host/" shows
// as "ipp://alice@host/"), so that no message, log or terminal ever holds it.
std::string URIForMessages(std::string_view uri);

}  // namespace platform
