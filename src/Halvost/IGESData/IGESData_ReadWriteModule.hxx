// The read-write module of an IGES entity package: recognises a directory
// entry as a case of the package from its type and form numbers, and reads
// and writes the own parameters of the entities of each case.
//
// CaseNum gives CaseIGES of the type and form of the directory entry (0 for
// reader data that are not IGES ones or an entry number out of range).
// Read does nothing: the reader tool drives the reading of IGES entities
// through ReadOwnParams.
#ifndef IGESData_ReadWriteModule_HeaderFile
#define IGESData_ReadWriteModule_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <Interface_ReaderModule.hxx>

class IGESData_IGESWriter;
class IGESData_ParamReader;
DEFINE_STANDARD_HANDLE(IGESData_IGESReaderData, Interface_FileReaderData)

DEFINE_STANDARD_HANDLE(IGESData_ReadWriteModule, Interface_ReaderModule)

class IGESData_ReadWriteModule : public Interface_ReaderModule
{
public:
  Standard_EXPORT Standard_Integer CaseNum(const Handle(Interface_FileReaderData)& theData,
                                           const Standard_Integer                  theNum) const override;

  Standard_EXPORT void Read(const Standard_Integer                  theCase,
                            const Handle(Interface_FileReaderData)& theData,
                            const Standard_Integer                  theNum,
                            Handle(Interface_Check)&                theCheck,
                            const Handle(Standard_Transient)&       theEnt) const override;

  // The case of an entity of type theType and form theForm, 0 when the
  // package does not read it.
  Standard_EXPORT virtual Standard_Integer CaseIGES(const Standard_Integer theType,
                                                    const Standard_Integer theForm) const = 0;

  Standard_EXPORT virtual void ReadOwnParams(const Standard_Integer                 theCase,
                                             const Handle(IGESData_IGESEntity)&     theEnt,
                                             const Handle(IGESData_IGESReaderData)& theData,
                                             IGESData_ParamReader&                  thePR) const = 0;

  Standard_EXPORT virtual void WriteOwnParams(const Standard_Integer             theCase,
                                              const Handle(IGESData_IGESEntity)& theEnt,
                                              IGESData_IGESWriter&               theIW) const = 0;

  DEFINE_STANDARD_RTTI(IGESData_ReadWriteModule)
};

#endif
