// Status words of the healing library: a word is an integer whose bits 0..7
// are the cases DONE1..DONE8 and bits 8..15 the cases FAIL1..FAIL8; 0 is OK.
//
// EncodeStatus(status) gives the word of one status (OK: 0; DONE: all DONE
// bits; FAIL: all FAIL bits).  DecodeStatus(word, status) tells whether the
// word holds the status: OK when it is 0, DONE (FAIL) when it holds any
// DONE (FAIL) case, a numbered case when it holds that case.  The callers
// may pass the status by its value (18 is FAIL).
#ifndef ShapeExtend_HeaderFile
#define ShapeExtend_HeaderFile

#include <ShapeExtend_Status.hxx>
#include <Standard_TypeDef.hxx>

class ShapeExtend
{
public:
  Standard_EXPORT static Standard_Integer EncodeStatus(const ShapeExtend_Status theStatus);
  Standard_EXPORT static Standard_Boolean DecodeStatus(const Standard_Integer theFlag, const ShapeExtend_Status theStatus);
  static Standard_Boolean DecodeStatus(const Standard_Integer theFlag, const Standard_Integer theStatus)
  {
    return DecodeStatus(theFlag, static_cast<ShapeExtend_Status>(theStatus));
  }
};

#endif
