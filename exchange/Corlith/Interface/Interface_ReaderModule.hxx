// Reading services of the entities of one protocol: the case number of a
// record of a file being read, and the reading of a record into an entity.
#ifndef Interface_ReaderModule_HeaderFile
#define Interface_ReaderModule_HeaderFile

#include <MMgt_TShared.hxx>

DEFINE_STANDARD_HANDLE(Interface_Check, MMgt_TShared)
DEFINE_STANDARD_HANDLE(Interface_FileReaderData, MMgt_TShared)

DEFINE_STANDARD_HANDLE(Interface_ReaderModule, MMgt_TShared)

class Interface_ReaderModule : public MMgt_TShared
{
public:
  // The case number of record theNum of theData, 0 when the module does not
  // recognise it.
  Standard_EXPORT virtual Standard_Integer CaseNum(const Handle(Interface_FileReaderData)& theData,
                                                   const Standard_Integer                  theNum) const = 0;

  // Reads record theNum into theEnt, reporting into theCheck.
  Standard_EXPORT virtual void Read(const Standard_Integer                  theCase,
                                    const Handle(Interface_FileReaderData)& theData,
                                    const Standard_Integer                  theNum,
                                    Handle(Interface_Check)&                theCheck,
                                    const Handle(Standard_Transient)&       theEnt) const = 0;

  // Creates and reads the entity in one step; false here (the entity is
  // created by the general module's NewVoid instead).
  Standard_EXPORT virtual Standard_Boolean NewRead(const Standard_Integer                  theCase,
                                                   const Handle(Interface_FileReaderData)& theData,
                                                   const Standard_Integer                  theNum,
                                                   Handle(Interface_Check)&                theCheck,
                                                   Handle(Standard_Transient)&             theEnt) const;

  DEFINE_STANDARD_RTTI(Interface_ReaderModule)
};

#endif
