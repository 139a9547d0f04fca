// The import model of one composition document: its settings, the composition tree, the
// special passes and the scene objects, read completely before anything is built.
#pragma once

#include <cstdint>

#include "HostSDK.h"
#include "compimport/CCompoChild.h"
#include "compimport/ImportMessages.h"
#include "document/ASCIIParser.h"
#include "document/CListItem.h"
#include "sceneobjects/CSceneObject.h"

struct tagProjectSettings {
    tagProjectSettings();
    // Destroys the special passes, then the scene objects, then the compositions, each list
    // first to last, and last the sentinels.
    ~tagProjectSettings();

    tagProjectSettings(const tagProjectSettings&) = delete;
    tagProjectSettings& operator=(const tagProjectSettings&) = delete;

    // Reads the whole document; Init has made its first token current. 1 when read, 0 at the
    // first error, with the parser's line telling where.
    int Read(ASCIIParser& parser);

    int64_t resolutionX;
    int64_t resolutionY;
    int64_t from;
    int64_t to;
    int64_t range;
    float aspect;
    float fps;
    int32_t local;
    int32_t stereo;
    int64_t version;
    int32_t fields;                    // 0 "NONE", 1 "EVEN", 2 "ODD"
    CList<CCompoChild> compositions;   // top-level compositions, all kind 1
    CList<CCompoChild> files;          // special passes, all kind 0
    CList<CSceneObject> sceneObjects;  // object blocks
    AEGP_ItemH firstCompFolder;
    AEGP_ItemH firstCompItem;
    // What the import tells the user while and after building (not part of the document).
    ImportNotices notices;

  private:
    int ReadSettings(ASCIIParser& parser);
    int ReadTopLevelComposition(ASCIIParser& parser);
    int ReadSpecialPass(ASCIIParser& parser, bool sequence);
    int ReadObjects(ASCIIParser& parser);
};

// Destroys one scene object through its virtual destructor; nothing for null.
void DeleteSceneObjects(CListItem* node);
