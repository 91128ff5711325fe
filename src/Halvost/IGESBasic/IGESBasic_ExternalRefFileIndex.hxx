// The external reference file index: IGES type 402 form 12, pairs of an
// external reference name and the internal entity it stands for, numbered
// from 1.  Both lists are null for an index without entries.
#ifndef IGESBasic_ExternalRefFileIndex_HeaderFile
#define IGESBasic_ExternalRefFileIndex_HeaderFile

#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESData_IGESEntity.hxx>
#include <Interface_HArray1OfHAsciiString.hxx>

DEFINE_STANDARD_HANDLE(IGESBasic_ExternalRefFileIndex, IGESData_IGESEntity)

class IGESBasic_ExternalRefFileIndex : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESBasic_ExternalRefFileIndex();

  // Standard_DimensionMismatch "IGESBasic_ExternalRefFileIndex: Init"
  // unless both lists start at 1 and have the same length (two null lists:
  // no entry); sets type 402 form 12.
  Standard_EXPORT void Init(const Handle(Interface_HArray1OfHAsciiString)& theNames,
                            const Handle(IGESData_HArray1OfIGESEntity)&    theEntities);

  Standard_EXPORT Standard_Integer NbEntries() const;
  // Entry theNum, 1..NbEntries (else Standard_OutOfRange).
  Standard_EXPORT Handle(TCollection_HAsciiString) Name(const Standard_Integer theNum) const;
  Standard_EXPORT Handle(IGESData_IGESEntity)      Entity(const Standard_Integer theNum) const;

  DEFINE_STANDARD_RTTI(IGESBasic_ExternalRefFileIndex)

private:
  Handle(Interface_HArray1OfHAsciiString) myNames;
  Handle(IGESData_HArray1OfIGESEntity)    myEntities;
};

#endif
