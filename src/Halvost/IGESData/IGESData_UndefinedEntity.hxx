// An IGES entity whose type and form no entity package recognises: its
// directory part is tested for what the entity base needs, and its
// parameters are kept as a list of typed literals (entity pointers stay
// text), so that it is held in the model and written back as it was read.
//
// Directory status: 0 when the directory part was accepted, else the sum of
// the codes of the refused fields: 1 transformation or label display (set,
// not added), 8 line font, 32 level, 128 view, 512 colour, 1024 subscript.
// A refused line font or colour gives DefLineFont / DefColor
// IGESData_DefTypeBadReference, a refused level or view DefLevel / DefView
// IGESData_DefListBadSeveral, a refused subscript HasSubScriptNumber false;
// with their code absent the entity base answers.
//
// ReadDir refuses a pointer that designates no record (a directory pointer
// must be odd and at most 2N - 1 for N records) or a record whose entity is
// not of the kind the field needs; a refused value is reported as a fail,
// corrected to 0 (blanks for the subscript) and remembered in the status.
#ifndef IGESData_UndefinedEntity_HeaderFile
#define IGESData_UndefinedEntity_HeaderFile

#include <IGESData_DirPart.hxx>
#include <IGESData_IGESEntity.hxx>
#include <Interface_Check.hxx>
#include <Interface_UndefinedContent.hxx>

class IGESData_IGESWriter;
class IGESData_ParamReader;
DEFINE_STANDARD_HANDLE(IGESData_IGESReaderData, Interface_FileReaderData)

DEFINE_STANDARD_HANDLE(IGESData_UndefinedEntity, IGESData_IGESEntity)

class IGESData_UndefinedEntity : public IGESData_IGESEntity
{
public:
  // An empty entity: accepted directory part, empty content.
  Standard_EXPORT IGESData_UndefinedEntity();

  // The content (the same object for both; the second to modify it).
  const Handle(Interface_UndefinedContent)& UndefinedContent() const noexcept { return myCont; }
  const Handle(Interface_UndefinedContent)& ChangeableContent() noexcept { return myCont; }
  Standard_EXPORT void SetNewContent(const Handle(Interface_UndefinedContent)& theContent);

  Standard_Boolean IsOKDirPart() const noexcept { return myDirStatus == 0; }
  Standard_Integer DirStatus() const noexcept { return myDirStatus; }
  void             SetOKDirPart() noexcept { myDirStatus = 0; }

  Standard_EXPORT IGESData_DefType DefLineFont() const override;
  Standard_EXPORT IGESData_DefList DefLevel() const override;
  Standard_EXPORT IGESData_DefList DefView() const override;
  Standard_EXPORT IGESData_DefType DefColor() const override;
  Standard_EXPORT Standard_Boolean HasSubScriptNumber() const override;

  // Checks and corrects the directory values of theDP; true when nothing
  // was refused (theDP is then left as it was).
  Standard_EXPORT virtual Standard_Boolean ReadDir(const Handle(IGESData_IGESReaderData)& theData,
                                                   IGESData_DirPart&                      theDP,
                                                   Handle(Interface_Check)&               theCheck);
  // Reads every parameter as a literal of its type; the reader is left with
  // all its parameters consumed.
  Standard_EXPORT virtual void ReadOwnParams(const Handle(IGESData_IGESReaderData)& theData,
                                             IGESData_ParamReader&                  thePR);
  // Writes the parameters: void ones void, entities as positive pointers,
  // literals as they are.
  Standard_EXPORT virtual void WriteOwnParams(IGESData_IGESWriter& theIW) const;

  DEFINE_STANDARD_RTTI(IGESData_UndefinedEntity)

private:
  Standard_Integer                   myDirStatus; // first: it fits in the room the base leaves at its end
  Handle(Interface_UndefinedContent) myCont;
};

#endif
