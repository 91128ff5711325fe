/*
 * Collects the raw content of an IGES file while it is read and hands it back by record number.
 * Start lines and global parameters are appended in file order; the global section is then built
 * from the gathered parameters in one step, so that step belongs after the last of them. Directory
 * parts live in an array sized once by the constructor, and both the entity count and the walk
 * from record to record come from its upper bound.
 */
#include <IGESData_IGESReaderData.hxx>

IMPLEMENT_STANDARD_RTTI(IGESData_IGESReaderData, Interface_FileReaderData)

IGESData_IGESReaderData::IGESData_IGESReaderData(const Standard_Integer theNbEntities,
                                                 const Standard_Integer theNbParams)
    : Interface_FileReaderData(theNbEntities, theNbParams),
      myStart(new TColStd_HSequenceOfHAsciiString()),
      myParams(new Interface_ParamSet(30)),
      myDirs(0, theNbEntities > 0 ? theNbEntities : 0),
      myDefLW(0.0),
      myChk(new Interface_Check())
{
}

void IGESData_IGESReaderData::AddStartLine(const Standard_CString theLine)
{
  // A null line is stored as an empty one, so the lines after it keep their numbers.
  myStart->Append(new TCollection_HAsciiString(theLine != nullptr ? theLine : ""));
}

void IGESData_IGESReaderData::AddGlobal(const Interface_ParamType theType, const Standard_CString theValue)
{
  // A null value still takes a place, as empty text, so the parameters after it keep their rank.
  myParams->Append(theValue != nullptr ? theValue : "", -1, theType, 0);
}

void IGESData_IGESReaderData::SetGlobalSection()
{
  myHeader.Init(myParams, myChk);
}

void IGESData_IGESReaderData::SetDirPart(const Standard_Integer theNum,
                                         const Standard_Integer i1,  const Standard_Integer i2,  const Standard_Integer i3,
                                         const Standard_Integer i4,  const Standard_Integer i5,  const Standard_Integer i6,
                                         const Standard_Integer i7,  const Standard_Integer i8,  const Standard_Integer i9,
                                         const Standard_Integer i10, const Standard_Integer i11, const Standard_Integer i12,
                                         const Standard_Integer i13, const Standard_Integer i14, const Standard_Integer i15,
                                         const Standard_Integer i16, const Standard_Integer i17,
                                         const Standard_CString res1, const Standard_CString res2,
                                         const Standard_CString label, const Standard_CString subscript)
{
  // The part is filled in place at index theNum, with no shift by one, because the array starts at
  // 0.
  myDirs.ChangeValue(theNum).Init(i1, i2, i3, i4, i5, i6, i7, i8, i9, i10, i11, i12, i13, i14, i15, i16, i17, res1,
                                  res2, label, subscript);
}

const IGESData_DirPart& IGESData_IGESReaderData::DirPart(const Standard_Integer theNum) const
{
  // The reference leads into the stored array. A caller that needs an alterable part takes a copy,
  // as AnalyseRecord does for undefined entities.
  return myDirs.Value(theNum);
}

void IGESData_IGESReaderData::DirValues(const Standard_Integer theNum,
                                        Standard_Integer& i1,  Standard_Integer& i2,  Standard_Integer& i3,
                                        Standard_Integer& i4,  Standard_Integer& i5,  Standard_Integer& i6,
                                        Standard_Integer& i7,  Standard_Integer& i8,  Standard_Integer& i9,
                                        Standard_Integer& i10, Standard_Integer& i11, Standard_Integer& i12,
                                        Standard_Integer& i13, Standard_Integer& i14, Standard_Integer& i15,
                                        Standard_Integer& i16, Standard_Integer& i17,
                                        Standard_Character* res1, Standard_Character* res2,
                                        Standard_Character* label, Standard_Character* subscript) const
{
  // The four texts are written into buffers of the caller; ReadDir gives nine characters for each,
  // eight and the end mark.
  myDirs.Value(theNum).Values(i1, i2, i3, i4, i5, i6, i7, i8, i9, i10, i11, i12, i13, i14, i15, i16, i17, res1, res2,
                              label, subscript);
}

IGESData_IGESType IGESData_IGESReaderData::DirType(const Standard_Integer theNum) const
{
  return myDirs.Value(theNum).Type();
}

Standard_Integer IGESData_IGESReaderData::NbEntities() const
{
  // The upper bound is the count, not the length: 5 entities give bounds 0 to 5, and a negative
  // count given to the constructor ends as 0.
  return myDirs.Upper();
}

Standard_Integer IGESData_IGESReaderData::FindNextRecord(const Standard_Integer theNum) const
{
  // With 3 entities, 0 gives 1, 2 gives 3 and 3 gives 0, which ends the walk.
  return theNum < myDirs.Upper() ? theNum + 1 : 0;
}

void IGESData_IGESReaderData::SetEntityNumbers() {}
