/*
 * Keeps one directory entry as an integer array and four fixed text buffers, and moves it in and
 * out as a whole. Init and Values use the same argument order and neither interprets nor checks
 * the numbers. Every text buffer always ends in a zero, which lets Values copy full buffers
 * without measuring them.
 */
#include <IGESData_DirPart.hxx>

#include <cstring>

IMPLEMENT_STANDARD_STORABLE_TYPE(IGESData_DirPart)

namespace
{
// Cuts a text at 8 characters and fills the rest of the 9 with zeros, so nothing of an earlier,
// longer text remains. "AB" gives two letters and seven zeros, a null pointer nine zeros.
void copyText(Standard_Character* theTo, const Standard_CString theFrom)
{
  Standard_Integer i = 0;
  if (theFrom != nullptr)
  {
    for (; i < 8 && theFrom[i] != '\0'; ++i)
      theTo[i] = theFrom[i];
  }
  for (Standard_Integer j = i; j < 9; ++j)
    theTo[j] = '\0';
}
} // namespace

IGESData_DirPart::IGESData_DirPart()
{
  std::memset(myVals, 0, sizeof(myVals));
  std::memset(myRes1, 0, sizeof(myRes1));
  std::memset(myRes2, 0, sizeof(myRes2));
  std::memset(myLabel, 0, sizeof(myLabel));
  std::memset(mySubscript, 0, sizeof(mySubscript));
}

void IGESData_DirPart::Init(const Standard_Integer i1,  const Standard_Integer i2,  const Standard_Integer i3,
                            const Standard_Integer i4,  const Standard_Integer i5,  const Standard_Integer i6,
                            const Standard_Integer i7,  const Standard_Integer i8,  const Standard_Integer i9,
                            const Standard_Integer i10, const Standard_Integer i11, const Standard_Integer i12,
                            const Standard_Integer i13, const Standard_Integer i14, const Standard_Integer i15,
                            const Standard_Integer i16, const Standard_Integer i17,
                            const Standard_CString res1, const Standard_CString res2,
                            const Standard_CString label, const Standard_CString subscript)
{
  // Argument n lands at index n - 1. Type depends on this, as it reads i1 at index 0 and i17 at
  // index 16.
  const Standard_Integer aVals[17] = {i1, i2, i3, i4, i5, i6, i7, i8, i9, i10, i11, i12, i13, i14, i15, i16, i17};
  std::memcpy(myVals, aVals, sizeof(myVals));
  copyText(myRes1, res1);
  copyText(myRes2, res2);
  copyText(myLabel, label);
  copyText(mySubscript, subscript);
}

void IGESData_DirPart::Values(Standard_Integer& i1,  Standard_Integer& i2,  Standard_Integer& i3,
                              Standard_Integer& i4,  Standard_Integer& i5,  Standard_Integer& i6,
                              Standard_Integer& i7,  Standard_Integer& i8,  Standard_Integer& i9,
                              Standard_Integer& i10, Standard_Integer& i11, Standard_Integer& i12,
                              Standard_Integer& i13, Standard_Integer& i14, Standard_Integer& i15,
                              Standard_Integer& i16, Standard_Integer& i17,
                              Standard_Character* res1, Standard_Character* res2,
                              Standard_Character* label, Standard_Character* subscript) const
{
  // These pointers must stay in the order of the array in Init, or values would come back in the
  // wrong arguments.
  Standard_Integer* const anOut[17] = {&i1, &i2, &i3, &i4, &i5, &i6, &i7, &i8, &i9,
                                       &i10, &i11, &i12, &i13, &i14, &i15, &i16, &i17};
  for (Standard_Integer i = 0; i < 17; ++i)
    *anOut[i] = myVals[i];
  // All 9 characters are written even for an empty text, so a shorter buffer would be overrun
  // whatever it is meant to receive.
  std::memcpy(res1, myRes1, 9);
  std::memcpy(res2, myRes2, 9);
  std::memcpy(label, myLabel, 9);
  std::memcpy(subscript, mySubscript, 9);
}
