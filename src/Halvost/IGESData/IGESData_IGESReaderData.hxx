// What is read from an IGES file before any entity exists: the start lines,
// the global parameters and the global section built from them, the
// directory entry of each entity and the parameters of all entities.
// Record n is entity n; directory parts are numbered 0 to NbEntities
// (part 0 is not used by the reading).
#ifndef IGESData_IGESReaderData_HeaderFile
#define IGESData_IGESReaderData_HeaderFile

#include <IGESData_Array1OfDirPart.hxx>
#include <IGESData_GlobalSection.hxx>
#include <Interface_Check.hxx>
#include <Interface_FileReaderData.hxx>
#include <Interface_ParamSet.hxx>
#include <TColStd_HSequenceOfHAsciiString.hxx>

DEFINE_STANDARD_HANDLE(IGESData_IGESReaderData, Interface_FileReaderData)

class IGESData_IGESReaderData : public Interface_FileReaderData
{
public:
  // Room for theNbEntities entities and theNbParams parameters.
  Standard_EXPORT IGESData_IGESReaderData(const Standard_Integer theNbEntities, const Standard_Integer theNbParams);

  Standard_EXPORT void AddStartLine(const Standard_CString theLine);
  const Handle(TColStd_HSequenceOfHAsciiString)& StartSection() const noexcept { return myStart; }

  // Appends a global parameter.
  Standard_EXPORT void AddGlobal(const Interface_ParamType theType, const Standard_CString theValue);
  // Builds the global section from the global parameters, reporting into
  // the global check.
  Standard_EXPORT void SetGlobalSection();
  const IGESData_GlobalSection& GlobalSection() const noexcept { return myHeader; }

  // Directory parts; a number outside 0..NbEntities raises
  // Standard_OutOfRange.
  Standard_EXPORT void SetDirPart(const Standard_Integer theNum,
                                  const Standard_Integer i1,  const Standard_Integer i2,  const Standard_Integer i3,
                                  const Standard_Integer i4,  const Standard_Integer i5,  const Standard_Integer i6,
                                  const Standard_Integer i7,  const Standard_Integer i8,  const Standard_Integer i9,
                                  const Standard_Integer i10, const Standard_Integer i11, const Standard_Integer i12,
                                  const Standard_Integer i13, const Standard_Integer i14, const Standard_Integer i15,
                                  const Standard_Integer i16, const Standard_Integer i17,
                                  const Standard_CString res1, const Standard_CString res2,
                                  const Standard_CString label, const Standard_CString subscript);
  Standard_EXPORT const IGESData_DirPart& DirPart(const Standard_Integer theNum) const;
  Standard_EXPORT void DirValues(const Standard_Integer theNum,
                                 Standard_Integer& i1,  Standard_Integer& i2,  Standard_Integer& i3,
                                 Standard_Integer& i4,  Standard_Integer& i5,  Standard_Integer& i6,
                                 Standard_Integer& i7,  Standard_Integer& i8,  Standard_Integer& i9,
                                 Standard_Integer& i10, Standard_Integer& i11, Standard_Integer& i12,
                                 Standard_Integer& i13, Standard_Integer& i14, Standard_Integer& i15,
                                 Standard_Integer& i16, Standard_Integer& i17,
                                 Standard_Character* res1, Standard_Character* res2,
                                 Standard_Character* label, Standard_Character* subscript) const;
  Standard_EXPORT IGESData_IGESType DirType(const Standard_Integer theNum) const;

  Standard_EXPORT Standard_Integer NbEntities() const override;
  // theNum + 1 below the number of entities, else 0.
  Standard_EXPORT Standard_Integer FindNextRecord(const Standard_Integer theNum) const override;
  // Nothing to do: the lexer gives the record numbers.
  Standard_EXPORT void SetEntityNumbers() override;

  // The messages of the global section.
  const Handle(Interface_Check)& GlobalCheck() const noexcept { return myChk; }

  void          SetDefaultLineWeight(const Standard_Real theWeight) noexcept { myDefLW = theWeight; }
  Standard_Real DefaultLineWeight() const noexcept { return myDefLW; }

  DEFINE_STANDARD_RTTI(IGESData_IGESReaderData)

private:
  Handle(TColStd_HSequenceOfHAsciiString) myStart;
  Handle(Interface_ParamSet)              myParams;
  IGESData_GlobalSection                  myHeader;
  IGESData_Array1OfDirPart                myDirs;
  Standard_Real                           myDefLW;
  Handle(Interface_Check)                 myChk;
};

#endif
