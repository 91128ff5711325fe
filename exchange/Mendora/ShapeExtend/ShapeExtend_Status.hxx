// The outcomes that the analysers and fixers of the healing library report.
// A status word holds any number of them: OK (nothing found or done), eight
// DONE cases (something was found or changed), eight FAIL cases (something
// could not be done).  DONE and FAIL stand for "any DONE case" and "any
// FAIL case" when a word is decoded (ShapeExtend::DecodeStatus).
#ifndef ShapeExtend_Status_HeaderFile
#define ShapeExtend_Status_HeaderFile

enum ShapeExtend_Status
{
  ShapeExtend_OK,    // 0
  ShapeExtend_DONE1, // 1
  ShapeExtend_DONE2,
  ShapeExtend_DONE3,
  ShapeExtend_DONE4,
  ShapeExtend_DONE5,
  ShapeExtend_DONE6,
  ShapeExtend_DONE7,
  ShapeExtend_DONE8,
  ShapeExtend_DONE,  // 9
  ShapeExtend_FAIL1, // 10
  ShapeExtend_FAIL2,
  ShapeExtend_FAIL3,
  ShapeExtend_FAIL4,
  ShapeExtend_FAIL5,
  ShapeExtend_FAIL6,
  ShapeExtend_FAIL7,
  ShapeExtend_FAIL8,
  ShapeExtend_FAIL // 18
};

#endif
