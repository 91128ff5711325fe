// The directory entry of one entity as read or as to be written: 17
// integers and 4 texts of at most 8 characters, in this order: type number,
// parameter data pointer, structure, line font pattern, level, view,
// transformation matrix, label display, blank status, subordinate switch,
// use flag, hierarchy, type number of the second record, line weight
// number, colour number, parameter line count, form number; the two
// reserved texts, the entity label and the entity subscript.
#ifndef IGESData_DirPart_HeaderFile
#define IGESData_DirPart_HeaderFile

#include <IGESData_IGESType.hxx>
#include <Standard_DefineHandle.hxx>
#include <Standard_Storable.hxx>

DEFINE_STANDARD_STORABLE_TYPE(IGESData_DirPart)

class IGESData_DirPart : public Standard_Storable
{
public:
  DEFINE_STANDARD_ALLOC

  // All integers 0, all texts empty.
  Standard_EXPORT IGESData_DirPart();

  // Stores the integers and the first 8 characters of each text (a null
  // text counts as empty).
  Standard_EXPORT void Init(const Standard_Integer i1,  const Standard_Integer i2,  const Standard_Integer i3,
                            const Standard_Integer i4,  const Standard_Integer i5,  const Standard_Integer i6,
                            const Standard_Integer i7,  const Standard_Integer i8,  const Standard_Integer i9,
                            const Standard_Integer i10, const Standard_Integer i11, const Standard_Integer i12,
                            const Standard_Integer i13, const Standard_Integer i14, const Standard_Integer i15,
                            const Standard_Integer i16, const Standard_Integer i17,
                            const Standard_CString res1, const Standard_CString res2,
                            const Standard_CString label, const Standard_CString subscript);

  // Gives back the integers, and each text (8 characters at most and a
  // terminating zero) into a buffer of at least 9 characters.
  Standard_EXPORT void Values(Standard_Integer& i1,  Standard_Integer& i2,  Standard_Integer& i3,
                              Standard_Integer& i4,  Standard_Integer& i5,  Standard_Integer& i6,
                              Standard_Integer& i7,  Standard_Integer& i8,  Standard_Integer& i9,
                              Standard_Integer& i10, Standard_Integer& i11, Standard_Integer& i12,
                              Standard_Integer& i13, Standard_Integer& i14, Standard_Integer& i15,
                              Standard_Integer& i16, Standard_Integer& i17,
                              Standard_Character* res1, Standard_Character* res2,
                              Standard_Character* label, Standard_Character* subscript) const;

  // Type number and form number.
  IGESData_IGESType Type() const noexcept { return IGESData_IGESType(myVals[0], myVals[16]); }

private:
  Standard_Integer   myVals[17];
  Standard_Character myRes1[9];
  Standard_Character myRes2[9];
  Standard_Character myLabel[9];
  Standard_Character mySubscript[9];
};

#endif
