// The reading loop that turns the records of a file (Interface_FileReaderData)
// into the entities of a model.  A norm derives its reader tool from this
// class and gives Recognize, BeginRead, AnalyseRecord and EndRead.
//
// Use: SetData(data, protocol); SetEntities() creates and binds an empty
// entity for each record; SetErrorHandle(true); LoadModel(model).
//
// SetEntities: for each record, in the order of FindNextRecord, Recognize
// chooses and creates the empty entity; when it answers false (or gives a
// null entity, or raises while error handling is on) the protocol's
// UnknownEntity is bound instead.  The messages Recognize leaves in its check
// are kept and open the check of that record's reading.
//
// RecognizeByLib: the reader library's modules are asked in turn for the
// case number of the record (CaseNum); the general module registered for the
// protocol of the first module that answers a positive case (the same
// protocol object, or else one of the same class) creates the empty entity
// (NewVoid); NewRead of the reader module is tried when NewVoid gives none.
// False when nothing recognises the record or no entity could be made.
//
// LoadModel(model): BeginRead(model); then for each record, in the order of
// FindNextRecord, its bound entity is added to the model (so the model
// numbers follow that order) and AnalyseRecord(num, entity, check) reads it
// into a new check about the entity; then EndRead(model).  With error
// handling on, a Standard_Failure raised by AnalyseRecord is caught and
// recorded as the literal fail "Record <num> : <exception type> raised :
// <message>" (original "Record %d : %s raised : %s"; without message, the
// text ends after "raised"), and the loop goes on with the next record.
// With error handling off the failure leaves LoadModel; the entities added
// until then stay in the model.  A record whose entity is null (nothing
// recognised it and the protocol has no unknown entity) is not loaded: the
// model's global check receives the fail "Record <num> : no entity for this
// record" (original "Record %d : no entity for this record").
//
// What becomes of a record that fails (AnalyseRecord answers false, or
// raises):
// - the entity stays in the model at its number, not replaced, as far as
//   its reading went, so that the references that other records make to it
//   stay valid;
// - its check gets a fail when it holds none: "Record <num> : not read"
//   (original "Record %d : not read");
// - the model keeps a report for it (Interface_ReportEntity, the check and
//   the entity), so that IsErrorEntity(num) is true;
// - the raw content of the record is kept as the report's content: a new
//   unknown entity of the protocol is read from the same record (under a
//   failure handler, whatever the error handling, its own messages dropped),
//   so that IsRedefinedContent(num) is true and ReportEntity(num)->Content()
//   gives that entity.  When the protocol gives no unknown entity, or that
//   reading raises, the report has no content and its check gets the
//   warning "Record <num> : raw content not kept" (original
//   "Record %d : raw content not kept").
// A record read without fail but with warnings or information messages also
// gets a report (its check, no content), so that no message of the reading
// is lost.
#ifndef Interface_FileReaderTool_HeaderFile
#define Interface_FileReaderTool_HeaderFile

#include <Interface_FileReaderData.hxx>
#include <Interface_GeneralLib.hxx>
#include <Interface_InterfaceModel.hxx>
#include <Interface_Protocol.hxx>
#include <Interface_ReaderLib.hxx>

#include <unordered_map>

class Interface_FileReaderTool
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT void SetData(const Handle(Interface_FileReaderData)& theData,
                               const Handle(Interface_Protocol)&       theProtocol);

  const Handle(Interface_FileReaderData)& Data() const noexcept { return myData; }
  const Handle(Interface_Protocol)&       Protocol() const noexcept { return myProtocol; }

  void                                    SetModel(const Handle(Interface_InterfaceModel)& theModel) { myModel = theModel; }
  const Handle(Interface_InterfaceModel)& Model() const noexcept { return myModel; }

  // Whether LoadModel catches the failures of each record; true by default.
  void             SetErrorHandle(const Standard_Boolean theOn) noexcept { myErrorHandle = theOn; }
  Standard_Boolean ErrorHandle() const noexcept { return myErrorHandle; }

  // When on, LoadModel releases the parameters of each record once the
  // record is read, so that a large file is not held twice (the data are
  // then read only once; the records must come in increasing order).
  void             SetReleaseAsRead(const Standard_Boolean theOn) noexcept { myReleaseAsRead = theOn; }
  Standard_Boolean ReleaseAsRead() const noexcept { return myReleaseAsRead; }

  // See the head of this file.
  Standard_EXPORT void SetEntities();

  // Chooses and creates the empty entity of record theNum.
  Standard_EXPORT virtual Standard_Boolean Recognize(const Standard_Integer      theNum,
                                                     Handle(Interface_Check)&    theCheck,
                                                     Handle(Standard_Transient)& theEnt) = 0;

  // See the head of this file.
  Standard_EXPORT Standard_Boolean RecognizeByLib(const Standard_Integer      theNum,
                                                  Interface_GeneralLib&       theGLib,
                                                  Interface_ReaderLib&        theRLib,
                                                  Handle(Interface_Check)&    theCheck,
                                                  Handle(Standard_Transient)& theEnt) const;

  // The protocol's unknown entity (null without protocol).
  Standard_EXPORT Handle(Standard_Transient) UnknownEntity() const;
  // A new empty model of the protocol (null without protocol).
  Standard_EXPORT Handle(Interface_InterfaceModel) NewModel() const;

  // See the head of this file.
  Standard_EXPORT void LoadModel(const Handle(Interface_InterfaceModel)& theModel);

  // Called first by LoadModel.
  Standard_EXPORT virtual void BeginRead(const Handle(Interface_InterfaceModel)& theModel) = 0;

  // Reads record theNum into theEnt; true when its check holds no fail.
  Standard_EXPORT virtual Standard_Boolean AnalyseRecord(const Standard_Integer            theNum,
                                                         const Handle(Standard_Transient)& theEnt,
                                                         Handle(Interface_Check)&          theCheck) = 0;

  // Forgets the data, the protocol, the model and the recognition messages.
  Standard_EXPORT virtual void Destroy();

  Standard_EXPORT virtual ~Interface_FileReaderTool();

  // Called last by LoadModel; nothing here.
  Standard_EXPORT virtual void EndRead(const Handle(Interface_InterfaceModel)& theModel);

protected:
  Standard_EXPORT Interface_FileReaderTool();

private:
  Interface_FileReaderTool(const Interface_FileReaderTool&)            = delete;
  Interface_FileReaderTool& operator=(const Interface_FileReaderTool&) = delete;

  // Reads the raw content of record theNum into a new unknown entity.
  Handle(Standard_Transient) rawContent(const Standard_Integer theNum);

  Handle(Interface_FileReaderData)                             myData;
  Handle(Interface_Protocol)                                   myProtocol;
  Handle(Interface_InterfaceModel)                             myModel;
  Standard_Boolean                                             myErrorHandle = Standard_True;
  Standard_Boolean                                             myReleaseAsRead = Standard_False;
  std::unordered_map<Standard_Integer, Handle(Interface_Check)> myRecognition;
};

#endif
