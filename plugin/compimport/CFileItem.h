// One rendered file or image sequence of a composition document: an entry inside a composition
// block or a special pass.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "HostSDK.h"
#include "document/ASCIIParser.h"

class AEGP_SuiteHandler;
struct tagProjectSettings;

class CFileItem {
  public:
    CFileItem();
    ~CFileItem();

    CFileItem(const CFileItem&) = delete;
    CFileItem& operator=(const CFileItem&) = delete;

    // An entry inside a composition block, after its "FILE" or "FSEQ": the words, numbers and
    // names the document version calls for. 1 when read, 0 at the first error.
    int Read(ASCIIParser& parser, int64_t version);

    // A special pass, after its "<->": the words and extra names (no blend word, no numbers),
    // then the main name. A main name that cannot be read at all leaves name null; the result
    // is 0 only for a word or an extra name that does not fit.
    int ReadSpecialPass(ASCIIParser& parser, int64_t version);

    // Creates the footage item of this entry in folder and hands it back in *item: the file
    // when it exists, else a placeholder named after it with the frame size and length of the
    // document. 0 or the code of the host call that failed; shows no message.
    A_Err CreateFootageItem(AEGP_SuiteHandler* handler, AEGP_ItemH folder,
                            tagProjectSettings* model, AEGP_ItemH* item);

    // Sets the interpretation of the footage item made for this entry: alpha, sequence frame
    // rate, fields and pixel aspect. fileName is the entry's 8-bit name. 0 or the host's code,
    // after "Could not interpret footage." was shown.
    A_Err InterpretFootage(AEGP_SuiteHandler* handler, AEGP_ItemH item, tagProjectSettings* model,
                           const char* fileName);

    int32_t blendMode;          // 0 "NRM", 1 "ADD", 2 "MUL"
    int32_t straightAlpha;      // 0 "PREMUL", 1 "STRAIGHT"
    char* name;                 // main name, owned
    int32_t isSequence;         // 1 for "FSEQ", 0 for "FILE"
    int32_t linear;             // 1 "LINEAR", 0 "NONE"
    char* mlfName;              // extra name of an "MLF" entry, owned
    char* parentName;           // extra name of an "MLF" entry with "PARENT", owned
    int32_t notMultiLayerFile;  // 0 "MLF", 1 "NMLF"
    int32_t hasParent;          // 1 "PARENT", 0 "NOPARENT"
    int32_t rgb;                // 1 "RGB", 0 "GREY"
    int64_t layerIndex;         // first number; for "MLF" the layer to import
    int64_t reservedNumber;     // second number
    // The main name as the document wrote it; it differs from name when the file was not
    // there and name was moved next to the document. Kept so that whoever shows a missing
    // file can say which paths were looked at.
    std::string writtenName;
    // The paths the main name's file was looked for at, in order; the last is name.
    std::vector<std::string> pathsTried;

  private:
    int ReadStyleWords(ASCIIParser& parser, int64_t version);
    int ReadExtraNames(ASCIIParser& parser, int64_t version);
};
