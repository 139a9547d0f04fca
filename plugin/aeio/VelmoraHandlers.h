// The handlers of the "Velmora 3D" input module, one per slot of its function block and in
// the block's order. Opening, drawing and disposing footage do the work; the others give the
// module's fixed answers (9992 leaves a request to the host).
//
// Every handler builds its suite handler from the basic-data record's basic suite; a suite the
// host does not offer ends it with 516.
#pragma once

#include "HostSDK.h"
#include "aeio/BaseBitmap.h"
#include "aeio/tagVelmoraHeader.h"

// Opening: decodes the file at path into the module's texture store, attaches a new options
// block describing it to the in-spec and describes the footage. Reports a failure once and
// returns its code.
A_Err InitInSpecFromFile(AEIO_BasicData* basic_dataP, const A_UTF16Char* file_pathZ,
                         AEIO_InSpecH inH);
// Decodes the texture file at path into bitmap and describes it in block: 0, or 3 when the file
// cannot be read.
A_Err ReadFileHeader(AEIO_BasicData* basic_dataP, tagVelmoraHeader* block, BaseBitmap* bitmap,
                     const A_UTF16Char* path);

A_Err My_InitInSpecInteractive(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH);
// Forgets the in-spec's texture and frees its options block.
A_Err My_DisposeInSpec(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH);
// Saving: a new Memory-suite handle holding a copy of the flat options record.
A_Err My_FlattenOptions(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH, AEIO_Handle* flat_optionsPH);
// Reopening: attaches a new options block made from the saved record (one of another version
// or size describes nothing; the file decides), replacing the one the in-spec had.
A_Err My_InflateOptions(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH, AEIO_Handle flat_optionsH);
A_Err My_SynchInSpec(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH, A_Boolean* changed0);
A_Err My_GetActiveExtent(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH, const A_Time* tr,
                         A_LRect* extent);
A_Err My_GetInSpecInfo(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH, AEIO_Verbiage* verbiageP);
// Draws the texture into the world at the request's scale and region (TextureDraw.h), decoding
// it again from the in-spec's file when the store does not hold it.
A_Err My_DrawSparseFrame(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH,
                         const AEIO_DrawSparseFramePB* sparse_framePPB, PF_EffectWorld* wP,
                         AEIO_DrawingFlags* draw_flagsP);
A_Err My_GetDimensions(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH, const AEIO_RationalScale* rs0,
                       A_long* width0, A_long* height0);
A_Err My_GetDuration(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH, A_Time* trP);
A_Err My_GetTime(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH, A_Time* tr);
A_Err My_GetSound(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH, AEIO_SndQuality quality,
                  const AEIO_InterruptFuncs* interrupt0, const A_Time* startPT, const A_Time* durPT,
                  A_u_long start_sampLu, A_u_long num_samplesLu, void* dataPV);
A_Err My_InqNextFrameTime(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH, const A_Time* base_time_tr,
                          AEIO_TimeDir time_dir, A_Boolean* found0, A_Time* key_time_tr0);
A_Err My_InitOutputSpec(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH,
                        A_Boolean* user_interacted);
A_Err My_GetFlatOutputOptions(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH,
                              AEIO_Handle* optionsH);
// Output options of this module are raw storage from operator new; null is accepted.
A_Err My_DisposeOutputOptions(AEIO_BasicData* basic_dataP, void* optionsPV);
A_Err My_UserOptionsDialog(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH,
                           const PF_EffectWorld* sample0, A_Boolean* interacted0);
A_Err My_GetOutputInfo(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH, AEIO_Verbiage* verbiage);
A_Err My_OutputInfoChanged(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH);
A_Err My_SetOutputFile(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH,
                       const A_UTF16Char* file_pathZ);
A_Err My_StartAdding(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH, A_long flags);
A_Err My_AddFrame(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH, A_long frame_index,
                  A_long frames, const PF_EffectWorld* wP, const A_LPoint* origin0,
                  A_Boolean was_compressedB, AEIO_InterruptFuncs* inter0);
A_Err My_EndAdding(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH, A_long flags);
A_Err My_OutputFrame(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH, const PF_EffectWorld* wP);
A_Err My_WriteLabels(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH, AEIO_LabelFlags* written);
A_Err My_GetSizes(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH, A_u_longlong* free_space,
                  A_u_longlong* file_size);
A_Err My_Flush(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH);
A_Err My_AddSoundChunk(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH, const A_Time* start,
                       A_u_long num_samplesLu, const void* dataPV);
A_Err My_Idle(AEIO_BasicData* basic_dataP, AEIO_ModuleSignature sig, AEIO_IdleFlags* idle_flags0);
A_Err My_GetDepths(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH,
                   AEIO_SupportedDepthFlags* which);
A_Err My_GetOutputSuffix(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH, A_char* suffix);
A_Err My_SeqOptionsDlg(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH,
                       A_Boolean* user_interactedPB0);
A_Err My_GetNumAuxChannels(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH, A_long* num_channelsPL);
A_Err My_GetAuxChannelDesc(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH, A_long chan_indexL,
                           PF_ChannelDesc* descP);
A_Err My_DrawAuxChannel(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH, A_long chan_indexL,
                        const AEIO_DrawFramePB* pbP, PF_ChannelChunk* chunkP);
A_Err My_FreeAuxChannel(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH, PF_ChannelChunk* chunkP);
A_Err My_NumAuxFiles(AEIO_BasicData* basic_dataP, AEIO_InSpecH seqH, A_long* files_per_framePL);
A_Err My_GetNthAuxFileSpec(AEIO_BasicData* basic_dataP, AEIO_InSpecH seqH, A_long frame_numL,
                           A_long n, AEGP_MemHandle* pathPH);
A_Err My_CloseSourceFiles(AEIO_BasicData* basic_dataP, AEIO_InSpecH seqH);
A_Err My_CountUserData(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH, A_u_long typeLu,
                       A_u_long max_sizeLu, A_u_long* num_of_typePLu);
A_Err My_SetUserData(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH, A_u_long typeLu,
                     A_u_long indexLu, const AEIO_Handle dataH);
A_Err My_GetUserData(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH, A_u_long typeLu,
                     A_u_long indexLu, A_u_long max_sizeLu, AEIO_Handle* dataPH);
A_Err My_AddMarker(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH, A_long frame_index,
                   AEIO_MarkerType marker_type, void* marker_dataPV, AEIO_InterruptFuncs* inter0);
// Every file is importable, whatever it holds.
A_Err My_VerifyFileImportable(AEIO_BasicData* basic_dataP, AEIO_ModuleSignature sig,
                              const A_UTF16Char* file_pathZ, A_Boolean* importablePB);
A_Err My_UserAudioOptionsDialog(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH,
                                A_Boolean* interacted0);
