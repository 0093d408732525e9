// Bridge of the "filepath" extension: the full path of a file. The substitute answers the path
// of the file name in the app's documents directory.
#pragma once

#include <string>

namespace qvlib::native {

class AndroidFilePath {
public:
    virtual ~AndroidFilePath() = default;
    virtual bool isFrameworkAvailable() = 0;
    // The full path of fileName; `first` is the extension's own selector value.
    virtual std::string getFilePath(const std::string& first, const std::string& fileName) = 0;
};

AndroidFilePath& androidfilepath();

}  // namespace qvlib::native
