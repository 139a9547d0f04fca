// The animated objects of a composition document: cameras, lights, nulls, solids and markers.
// Each object block is read into one object by its kind's Load; Add later builds it in a host
// composition.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "HostSDK.h"
#include "document/ASCIIParser.h"
#include "document/CListItem.h"
#include "host/AEGP_SuiteHandler.h"
#include "sceneobjects/tagKeyFrame.h"

class CSceneObject : public CListItem {
  public:
    CSceneObject();
    // Frees every keyframe, the key array and the name.
    ~CSceneObject() override;

    // Builds the object in comp: nonzero when built or when this pass has nothing to do, 0
    // when building failed. Here, the transform shared by the kinds.
    virtual int Add(AEGP_SuiteHandler* handler, AEGP_CompH comp, int64_t width, int64_t height,
                    float fps, int64_t from, int64_t to, int setTiming, int local, int reserved,
                    int64_t inFrame, int64_t outFrame, int64_t version, int pass);

    // Reads the object's block; its keyword is current. On 1 the block's last token is current.
    // Here nothing is read and the result is 0.
    virtual int Load(ASCIIParser& parser, int64_t version);

    // Appends a keyframe with the defaults; the key array and the keyframes' blocks grow
    // geometrically.
    tagKeyFrame* AddKeyframe();
    // Appends a keyframe (left in *out, also on failure) and reads frame, x, y, z, r1, r2, r3,
    // and, when extended is set on a NULL2 object, the extra triple. A token that stands where
    // an extra value was expected but is no number is given back for the next entry.
    int LoadAndAddKeyframe(ASCIIParser& parser, tagKeyFrame** out, int extended);
    // One number into showFrom (which 0) or showTo.
    int LoadAndAddFromnTo(ASCIIParser& parser, int which);
    // One number n: nullLayer is 1 when n is 1, else 0.
    int LoadNulltype(ASCIIParser& parser);
    // One number into sizeX (which nonzero) or sizeY.
    int LoadSize(ASCIIParser& parser, int which);
    int LoadAnchor(ASCIIParser& parser);
    int LoadOrient(ASCIIParser& parser);
    // Three reals into color; values read before a missing one are kept.
    int LoadColor(ASCIIParser& parser);

    tagKeyFrame** keys;  // owned, keyCount entries in file order, pointing into keyBlocks
    A_UTF16Char* name;   // owned
    int64_t keyCount;
    AEGP_LayerH layer;
    int32_t isMarker;
    int32_t usesRotation;  // 1 for nulls and markers: rotations go to the X, Y, Z streams
    int64_t showFrom;
    int64_t showTo;
    int64_t sizeX;
    int64_t sizeY;
    int64_t anchor;       // 1 to 5
    int64_t orientation;  // kept; building does not use it
    int64_t nullLayer;    // 1: a null layer, 0: a solid
    PF_Pixel solidPixel;  // colour handed to the host for a solid
    double color[3];      // "COLOR" of a NULL block
    int32_t hasColor;     // 1 once a "COLOR" entry gave all three values
    int32_t isNull2;      // 1: KEY lines carry the extra triple
    // The code of the host call that made the last Add return 0; 0 when the host gave none
    // (a null handle, a time that does not fit).
    A_Err hostError;

  protected:
    // Records err as the reason Add failed and returns 0, Add's result for a failure.
    int Refused(A_Err err) {
        hostError = err;
        return 0;
    }

    // The block's quoted name, then (unless braces is false) its "{".
    int LoadHeader(ASCIIParser& parser, bool braces);

  private:
    int64_t keyCapacity;
    // The keyframes themselves, in blocks each twice as large as the one before up to a bound,
    // so that a long run of KEY lines allocates once for many lines instead of once a line.
    std::vector<std::unique_ptr<tagKeyFrame[]>> keyBlocks;
    int64_t lastBlockSize;
    int64_t lastBlockUsed;
};
