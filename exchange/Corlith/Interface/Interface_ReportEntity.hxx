// What a model keeps about an entity that was read with problems: the check
// of its reading, the entity concerned, and possibly a content that stands
// for it (the raw data of its record, read into the protocol's unknown
// entity), which is what a writer writes and a dumper shows in its place.
#ifndef Interface_ReportEntity_HeaderFile
#define Interface_ReportEntity_HeaderFile

#include <Interface_Check.hxx>

DEFINE_STANDARD_HANDLE(Interface_ReportEntity, MMgt_TShared)

class Interface_ReportEntity : public MMgt_TShared
{
public:
  // An unknown entity: it is both the concerned entity and the content, with
  // an empty check.
  Standard_EXPORT explicit Interface_ReportEntity(const Handle(Standard_Transient)& theUnknown);
  // A report of theCheck about theConcerned, without content.
  Standard_EXPORT Interface_ReportEntity(const Handle(Interface_Check)&    theCheck,
                                         const Handle(Standard_Transient)& theConcerned);

  void SetContent(const Handle(Standard_Transient)& theContent) { myContent = theContent; }

  const Handle(Interface_Check)&    Check() const noexcept { return myCheck; }
  Handle(Interface_Check)&          CCheck() noexcept { return myCheck; }
  const Handle(Standard_Transient)& Concerned() const noexcept { return myConcerned; }
  const Handle(Standard_Transient)& Content() const noexcept { return myContent; }

  Standard_Boolean HasContent() const noexcept { return !myContent.IsNull(); }
  // A content other than the concerned entity.
  Standard_Boolean HasNewContent() const noexcept { return !myContent.IsNull() && myContent != myConcerned; }
  // The check holds a fail.
  Standard_Boolean IsError() const { return myCheck->HasFailed(); }
  // No fail, no warning, and the entity stands for itself.
  Standard_Boolean IsUnknown() const
  {
    return myCheck->IsEmpty() && !myContent.IsNull() && myContent == myConcerned;
  }

  DEFINE_STANDARD_RTTI(Interface_ReportEntity)

private:
  Handle(Interface_Check)    myCheck;
  Handle(Standard_Transient) myConcerned;
  Handle(Standard_Transient) myContent;
};

#endif
