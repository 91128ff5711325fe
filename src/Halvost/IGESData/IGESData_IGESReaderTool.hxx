// Turns the reader data of an IGES file into the entities of an IGES model,
// as the IGES form of the framework's reading loop: Recognize creates the
// empty entity of each record (a recogniser chain first, then the modules
// of the protocol, an undefined entity when nothing knows the record);
// AnalyseRecord reads its directory entry, its own parameters (through its
// read-write module, or by itself for an undefined entity), then its
// associativity and property groups.
//
// Directory pointers: a pointer p designates record (p + 1) / 2 only when p
// is odd and at most 2N - 1 (N records); in the fields that may hold a
// value or a pointer the pointer is written negative.  A field whose
// pointer designates no record, or an entity of the wrong kind, gets its
// warning (XSTEP_29 line font, XSTEP_30 level, XSTEP_31 view, XSTEP_32
// transformation, XSTEP_33 label display, XSTEP_34 colour, a literal
// warning for the structure); an entity of the wrong kind is still kept as
// the raw directory field entity, a pointer to nothing leaves the field
// void.  Warnings carry the record number and the type number.
//
// Line weights: the global section's maximum is divided by its number of
// gradations; a number of gradations of 0 or less counts as 1, with a
// warning in the model's global check.
#ifndef IGESData_IGESReaderTool_HeaderFile
#define IGESData_IGESReaderTool_HeaderFile

#include <IGESData_FileRecognizer.hxx>
#include <IGESData_IGESReaderData.hxx>
#include <IGESData_IGESType.hxx>
#include <IGESData_Protocol.hxx>
#include <IGESData_ReadStage.hxx>
#include <Interface_FileReaderTool.hxx>
#include <Interface_GeneralLib.hxx>
#include <Interface_ParamList.hxx>
#include <Interface_ReaderLib.hxx>

class IGESData_ParamReader;

class IGESData_IGESReaderTool : public Interface_FileReaderTool
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IGESData_IGESReaderTool(const Handle(IGESData_IGESReaderData)& theData,
                                          const Handle(IGESData_Protocol)&       theProtocol);

  // Creates the entities of the records, theRecognizer (may be null) being
  // asked first, and takes the parameter list of the file.
  Standard_EXPORT void Prepare(const Handle(IGESData_FileRecognizer)& theRecognizer);

  Standard_EXPORT Standard_Boolean Recognize(const Standard_Integer      theNum,
                                             Handle(Interface_Check)&    theCheck,
                                             Handle(Standard_Transient)& theEnt) override;

  // Gives the start and global sections to the model and prepares the line
  // weights.
  Standard_EXPORT void BeginRead(const Handle(Interface_InterfaceModel)& theModel) override;

  // Reads record theNum into theEnt; true when theCheck holds no fail.
  Standard_EXPORT Standard_Boolean AnalyseRecord(const Standard_Integer            theNum,
                                                 const Handle(Standard_Transient)& theEnt,
                                                 Handle(Interface_Check)&          theCheck) override;

  // Nothing.
  Standard_EXPORT void EndRead(const Handle(Interface_InterfaceModel)& theModel) override;

  Standard_EXPORT void ReadDir(const Handle(IGESData_IGESEntity)&     theEnt,
                               const Handle(IGESData_IGESReaderData)& theData,
                               const IGESData_DirPart&                theDP,
                               Handle(Interface_Check)&               theCheck) const;
  Standard_EXPORT void ReadOwnParams(const Handle(IGESData_IGESEntity)&     theEnt,
                                     const Handle(IGESData_IGESReaderData)& theData,
                                     IGESData_ParamReader&                  thePR) const;
  Standard_EXPORT void ReadAssocs(const Handle(IGESData_IGESEntity)&     theEnt,
                                  const Handle(IGESData_IGESReaderData)& theData,
                                  IGESData_ParamReader&                  thePR) const;
  Standard_EXPORT void ReadProps(const Handle(IGESData_IGESEntity)&     theEnt,
                                 const Handle(IGESData_IGESReaderData)& theData,
                                 IGESData_ParamReader&                  thePR) const;

private:
  // The entity designated by directory pointer thePointer, null when the
  // pointer designates no record.
  Handle(IGESData_IGESEntity) designated(const Handle(IGESData_IGESReaderData)& theData,
                                         const long long                        thePointer) const;
  void readList(const Handle(IGESData_IGESEntity)&     theEnt,
                const Handle(IGESData_IGESReaderData)& theData,
                IGESData_ParamReader&                  thePR,
                const Standard_Boolean                 theProps) const;

  Handle(IGESData_IGESReaderData) myIGESData;
  Handle(Interface_ParamList)     myList;
  Handle(IGESData_FileRecognizer) myReco;
  Interface_GeneralLib            myGLib;
  Interface_ReaderLib             myRLib;
  Standard_Integer                myCNum;
  IGESData_IGESType               myCType;
  IGESData_ReadStage              myStage;
  Standard_Real                   myMaxWeight;
  Standard_Integer                myGradWeight;
};

#endif
