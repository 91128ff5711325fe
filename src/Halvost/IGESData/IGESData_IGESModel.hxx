// An IGES file in memory: its start section, its global section and its
// entities in directory order.  Entity n has the directory-entry number
// 2n - 1 (DNum); an entity that is not in the model has 0.  Labels are not
// stored: an entity is labelled "D" and its directory-entry number.
#ifndef IGESData_IGESModel_HeaderFile
#define IGESData_IGESModel_HeaderFile

#include <IGESData_GlobalSection.hxx>
#include <IGESData_IGESEntity.hxx>
#include <Interface_InterfaceModel.hxx>
#include <TColStd_HSequenceOfHAsciiString.hxx>

DEFINE_STANDARD_HANDLE(IGESData_IGESModel, Interface_InterfaceModel)

class IGESData_IGESModel : public Interface_InterfaceModel
{
public:
  // An empty model: no start line, a default global section.
  Standard_EXPORT IGESData_IGESModel();

  // The global section becomes a default one and the start section empty.
  Standard_EXPORT void ClearHeader() override;
  Standard_EXPORT void DumpHeader(const Handle(Message_Messenger)& theMessenger,
                                  const Standard_Integer           theLevel = 0) const override;

  // The start section itself (shared), never null.
  const Handle(TColStd_HSequenceOfHAsciiString)& StartSection() const noexcept { return myStart; }
  Standard_EXPORT Standard_Integer NbStartLines() const;
  // Line theNum, "" outside 1..NbStartLines.
  Standard_EXPORT Standard_CString StartLine(const Standard_Integer theNum) const;
  Standard_EXPORT void             ClearStartSection();
  // With theCopy, the model gets copies of the lines; else it shares the
  // list.  A null list gives an empty start section.
  Standard_EXPORT void SetStartSection(const Handle(TColStd_HSequenceOfHAsciiString)& theList,
                                       const Standard_Boolean                         theCopy = Standard_True);
  // Appends a copy of theLine, or inserts it before line theAtNum when that
  // is a line number.
  Standard_EXPORT void AddStartLine(const Standard_CString theLine, const Standard_Integer theAtNum = 0);

  const IGESData_GlobalSection& GlobalSection() const noexcept { return myHeader; }
  // Copies theSection (its strings are shared).
  Standard_EXPORT void SetGlobalSection(const IGESData_GlobalSection& theSection);
  // Copies a header value from its "write.iges.header." static parameter:
  // "r" receiver, "a" author, "c" company, "" all three.  False when the
  // parameter is empty.
  Standard_EXPORT Standard_Boolean ApplyStatic(const Standard_CString theParam = "");

  // Entity theNum as an IGES entity (null when it is not one).
  Standard_EXPORT Handle(IGESData_IGESEntity) Entity(const Standard_Integer theNum) const;
  // The directory-entry number of theEntity, 0 when it is not in the model.
  Standard_EXPORT Standard_Integer DNum(const Handle(IGESData_IGESEntity)& theEntity) const;

  // Takes the header of another IGES model, with strings of its own.
  Standard_EXPORT void GetFromAnother(const Handle(Interface_InterfaceModel)& theOther) override;
  Standard_EXPORT Handle(Interface_InterfaceModel) NewEmptyModel() const override;
  // Adds the problems of the header to theCheck.
  Standard_EXPORT void VerifyCheck(Handle(Interface_Check)& theCheck) const override;
  // Computes the line weight value of every entity from its number, with
  // theDefaultWeight for number 0.
  Standard_EXPORT void SetLineWeights(const Standard_Real theDefaultWeight);

  Standard_EXPORT void ClearLabels() override;
  Standard_EXPORT void PrintLabel(const Handle(Standard_Transient)& theEntity,
                                  const Handle(Message_Messenger)&  theMessenger) const override;
  Standard_EXPORT void PrintToLog(const Handle(Standard_Transient)& theEntity,
                                  const Handle(Message_Messenger)&  theMessenger) const override;
  Standard_EXPORT void PrintInfo(const Handle(Standard_Transient)& theEntity,
                                 const Handle(Message_Messenger)&  theMessenger) const;
  Standard_EXPORT Handle(TCollection_HAsciiString) StringLabel(const Handle(Standard_Transient)& theEntity) const override;

  DEFINE_STANDARD_RTTI(IGESData_IGESModel)

private:
  Handle(TColStd_HSequenceOfHAsciiString) myStart;
  IGESData_GlobalSection                  myHeader;
};

#endif
