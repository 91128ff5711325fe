// The entities of one file or data set, numbered from 1 in the order of
// their addition, with a header defined by each norm (the derived class),
// a global check, a protocol and the reports of the reading.
//
// Entities:
// - Number(e) is the number of e, 0 when the model does not hold it (a null
//   handle included); Value(n) raises Standard_OutOfRange outside 1..N.
// - AddEntity(e) appends e as the last entity.  A null handle, or an entity
//   that the model already holds, adds nothing: an entity has one number,
//   and adding it again keeps that number.
// - AddWithRefs(e, protocol, level, listall) adds e, then the entities it
//   refers to (the shared lists of the general modules of the protocol),
//   depth first in the order of those lists, each reference after the entity
//   that refers to it; level 0 follows every level of references, level n
//   only n levels.  An entity already held keeps its place, and its
//   references are followed only when listall is true.
//
// Reports of the reading (set by Interface_FileReaderTool::LoadModel):
// - ReportEntity(num) is the report kept for entity num, null when none;
//   IsReportEntity(num) whether there is one.  Reports are kept for every
//   entity whose reading left a message; the semantic flag selects a second,
//   separate table for reports made later by checks.
// - IsErrorEntity(num): the report of the reading holds a fail (the record
//   failed or raised).  The entity stays in the model at its number, as
//   recognised and filled as far as its reading went, so that the references
//   of the other entities to it stay valid.
// - IsRedefinedContent(num): the report holds a content other than the
//   entity: the raw data of the record, read into the protocol's unknown
//   entity.  The tools (graph, share flags, checks, copies) and the writers
//   take that content in place of the entity.
//
// Release: when the model is destroyed, or its entities are cleared
// (ClearEntities, Clear), the entities that nothing outside the model can
// reach are prepared for deletion through the WhenDeleteCase of their general
// modules (for IGES entities: their directory references, label,
// associativities, properties and entity parameters are dropped), so that the
// cycles of references among them do not keep them alive.  An entity held
// from outside (by another model, by the caller, by an entity not in the
// model) is left as it is, and so is every entity it reaches: the sharing
// between models and what a caller still holds stay valid.  The references
// are those that the modules of the model's protocol list (shared and
// implied); without a protocol nothing is prepared.  A cycle that a caller
// still holds when the model goes is then the caller's to release (for
// instance by WhenDeleteCase of its entities).
//
// Templates: a process-wide table of models by name.  SetTemplate stores a
// model under a name (replacing a former one); Template(name) gives a new
// model made by the template's NewEmptyModel, then GetFromAnother(template),
// with the template's protocol; the stored template is never changed.  An
// unknown name gives a null handle.  The table is not guarded against
// concurrent use; ClearTemplates empties it.
//
// Labels: StringLabel and PrintLabel are the norm's.  NextNumberForLabel
// (label, lastnum, exact) looks at the entities after lastnum, in order, for
// the first whose StringLabel is label (exact true) or holds label,
// ignoring case (exact false); 0 when none does.
//
// Names of types: TypeName gives the name of the protocol's type of an
// entity (its dynamic type); ClassName(name) gives the name to print for a
// type name, which is the name itself.
#ifndef Interface_InterfaceModel_HeaderFile
#define Interface_InterfaceModel_HeaderFile

#include <Interface_Check.hxx>
#include <Interface_EntityIterator.hxx>
#include <Interface_GeneralLib.hxx>
#include <Interface_Protocol.hxx>
#include <Interface_ReportEntity.hxx>
#include <Message_Messenger.hxx>

#include <cstdint>
#include <unordered_map>
#include <vector>

DEFINE_STANDARD_HANDLE(Interface_InterfaceModel, MMgt_TShared)

class Interface_InterfaceModel : public MMgt_TShared
{
public:
  Standard_EXPORT ~Interface_InterfaceModel() override;

  // The protocol given to the model (may be null).
  Standard_EXPORT virtual Handle(Interface_Protocol) Protocol() const;
  void SetProtocol(const Handle(Interface_Protocol)& theProtocol) { myProtocol = theProtocol; }

  // Empties the model: entities, reports, global check, header, labels.
  Standard_EXPORT virtual void Clear();
  // Removes the entities and their reports; the entities that only the
  // model reaches are released (see the head of this file).
  Standard_EXPORT virtual void ClearEntities();
  // Forgets the labels that the norm may keep.
  Standard_EXPORT virtual void ClearLabels() = 0;
  // Sets the header back to its initial state.
  Standard_EXPORT virtual void ClearHeader() = 0;

  // Makes room for theNb more entities.
  Standard_EXPORT virtual void Reservate(const Standard_Integer theNb);
  // See the head of this file.
  Standard_EXPORT virtual void AddEntity(const Handle(Standard_Transient)& theEntity);

  Standard_EXPORT void AddWithRefs(const Handle(Standard_Transient)& theEntity,
                                   const Handle(Interface_Protocol)& theProtocol,
                                   const Standard_Integer            theLevel   = 0,
                                   const Standard_Boolean            theListAll = Standard_False);
  Standard_EXPORT void AddWithRefs(const Handle(Standard_Transient)& theEntity,
                                   const Interface_GeneralLib&       theLib,
                                   const Standard_Integer            theLevel   = 0,
                                   const Standard_Boolean            theListAll = Standard_False);
  // With the model's own protocol (only the entity itself when it has none).
  Standard_EXPORT void AddWithRefs(const Handle(Standard_Transient)& theEntity,
                                   const Standard_Integer            theLevel   = 0,
                                   const Standard_Boolean            theListAll = Standard_False);

  Standard_Integer NbEntities() const noexcept { return static_cast<Standard_Integer>(myEntities.size()); }
  Standard_EXPORT Standard_Boolean                  Contains(const Handle(Standard_Transient)& theEntity) const;
  Standard_EXPORT Standard_Integer                  Number(const Handle(Standard_Transient)& theEntity) const;
  Standard_EXPORT const Handle(Standard_Transient)& Value(const Standard_Integer theNum) const;
  // All the entities, in order.
  Standard_EXPORT Interface_EntityIterator Entities() const;

  // The global check, never null.
  const Handle(Interface_Check)& GlobalCheck() const noexcept { return myGlobalCheck; }
  // A null check gives a new empty one.
  Standard_EXPORT void SetGlobalCheck(const Handle(Interface_Check)& theCheck);
  // Adds to theCheck the problems of the header; nothing here.
  Standard_EXPORT virtual void VerifyCheck(Handle(Interface_Check)& theCheck) const;

  // Reports (see the head of this file); theNum must be an entity number,
  // else nothing is stored and the answer is false.  A null report removes
  // the one stored.
  Standard_EXPORT Standard_Boolean SetReportEntity(const Standard_Integer                theNum,
                                                   const Handle(Interface_ReportEntity)& theReport,
                                                   const Standard_Boolean semantic = Standard_False);
  Standard_EXPORT Standard_Boolean IsReportEntity(const Standard_Integer theNum,
                                                  const Standard_Boolean semantic = Standard_False) const;
  Standard_EXPORT Handle(Interface_ReportEntity) ReportEntity(const Standard_Integer theNum,
                                                              const Standard_Boolean semantic = Standard_False) const;
  Standard_EXPORT Standard_Boolean IsErrorEntity(const Standard_Integer theNum) const;
  Standard_EXPORT Standard_Boolean IsRedefinedContent(const Standard_Integer theNum) const;
  // The entity the tools look at for entity theNum: the redefined content
  // when there is one, else the entity (null outside 1..N).
  Standard_EXPORT Handle(Standard_Transient) EffectiveEntity(const Standard_Integer theNum) const;
  // The check of the reading of entity theNum: the report's, or a new empty
  // check about the entity.
  Standard_EXPORT Handle(Interface_Check) Check(const Standard_Integer theNum,
                                                const Standard_Boolean semantic = Standard_False) const;
  Standard_EXPORT Standard_Integer NbReports(const Standard_Boolean semantic = Standard_False) const;
  Standard_EXPORT void ClearReports(const Standard_Boolean semantic = Standard_False);

  // Whether entity theNum is the protocol's unknown entity (false without
  // protocol).
  Standard_EXPORT Standard_Boolean IsUnknownEntity(const Standard_Integer theNum) const;

  // Takes the header of theOther (a model of the same norm).
  Standard_EXPORT virtual void GetFromAnother(const Handle(Interface_InterfaceModel)& theOther) = 0;
  // A new empty model of the same kind.
  Standard_EXPORT virtual Handle(Interface_InterfaceModel) NewEmptyModel() const = 0;

  Standard_EXPORT virtual void DumpHeader(const Handle(Message_Messenger)& theMessenger,
                                          const Standard_Integer           theLevel = 0) const = 0;
  Standard_EXPORT virtual void PrintLabel(const Handle(Standard_Transient)& theEntity,
                                          const Handle(Message_Messenger)&  theMessenger) const = 0;
  // PrintLabel here.
  Standard_EXPORT virtual void PrintToLog(const Handle(Standard_Transient)& theEntity,
                                          const Handle(Message_Messenger)&  theMessenger) const;
  Standard_EXPORT virtual Handle(TCollection_HAsciiString) StringLabel(
    const Handle(Standard_Transient)& theEntity) const = 0;
  Standard_EXPORT virtual Standard_Integer NextNumberForLabel(const Standard_CString theLabel,
                                                              const Standard_Integer theLastNum = 0,
                                                              const Standard_Boolean theExact   = Standard_True) const;

  // The type of theEntity as the protocol sees it (its dynamic type).
  Standard_EXPORT Handle(Standard_Type) Type(const Handle(Standard_Transient)& theEntity,
                                             const Standard_Integer            theNum = 1) const;
  // The name of that type ("" for a null entity).
  Standard_EXPORT Standard_CString TypeName(const Handle(Standard_Transient)& theEntity) const;
  Standard_EXPORT static Standard_CString ClassName(const Standard_CString theTypeName);

  // Templates (see the head of this file).
  Standard_EXPORT static Standard_Boolean SetTemplate(const Standard_CString                  theName,
                                                      const Handle(Interface_InterfaceModel)& theModel);
  Standard_EXPORT static Standard_Boolean                 HasTemplate(const Standard_CString theName);
  Standard_EXPORT static Handle(Interface_InterfaceModel) Template(const Standard_CString theName);
  Standard_EXPORT static void                             ClearTemplates();

  DEFINE_STANDARD_RTTI(Interface_InterfaceModel)

protected:
  Standard_EXPORT Interface_InterfaceModel();

private:
  // Prepares the release, then empties the entities and reports.
  void releaseEntities(const Handle(Interface_InterfaceModel)& theThis) noexcept;
  void prepareRelease(const Handle(Interface_InterfaceModel)& theThis);

  typedef std::unordered_map<Standard_Integer, Handle(Interface_ReportEntity)> ReportMap;

  const ReportMap& reports(const Standard_Boolean theSemantic) const
  {
    return theSemantic ? mySemanticReports : myReports;
  }

  // The slot of theEntity in myNumbers: its own when the model holds it,
  // else the empty slot where it would go (myNumbers must not be empty).
  inline std::size_t numberSlot(const Standard_Transient* theEntity) const noexcept; // in the source
  // Makes myNumbers fit theNbEntities entities.
  void reserveNumbers(const std::size_t theNbEntities);

  // The numbers of the entities by address: open addressing with linear
  // probing over a power of two of slots, each the entity's number (0 for
  // an empty slot) and a tag of its address that spares most look-ups a
  // visit to myEntities; at most three quarters full.
  struct NumberSlot
  {
    std::uint32_t myNumber;
    std::uint32_t myTag;
  };

  std::vector<Handle(Standard_Transient)> myEntities;
  std::vector<NumberSlot>                 myNumbers;
  Handle(Interface_Protocol)              myProtocol;
  Handle(Interface_Check)                 myGlobalCheck;
  ReportMap                               myReports;
  ReportMap                               mySemanticReports;
};

#endif
