// A file modifier that adds comment lines at the head of the start section
// of the written file, before the model's own start lines.  The writer
// ignores an empty line and cuts a line longer than 72 characters into
// lines of 72, the rest on a last one.
#ifndef IGESSelect_AddFileComment_HeaderFile
#define IGESSelect_AddFileComment_HeaderFile

#include <IGESSelect_FileModifier.hxx>
#include <TColStd_HSequenceOfHAsciiString.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_AddFileComment, IGESSelect_FileModifier)

class IGESSelect_AddFileComment : public IGESSelect_FileModifier
{
public:
  // No line.
  Standard_EXPORT IGESSelect_AddFileComment();

  Standard_EXPORT void Clear();
  // Appends a copy of theLine.
  Standard_EXPORT void AddLine(const Standard_CString theLine);
  // Appends the texts of theLines, shared with that list.
  Standard_EXPORT void             AddLines(const Handle(TColStd_HSequenceOfHAsciiString)& theLines);
  Standard_EXPORT Standard_Integer NbLines() const;
  // Standard_OutOfRange outside 1..NbLines.
  Standard_EXPORT Standard_CString Line(const Standard_Integer theNum) const;
  // The list itself: a change made through it changes the modifier.
  const Handle(TColStd_HSequenceOfHAsciiString)& Lines() const noexcept { return myLines; }

  Standard_EXPORT void Perform(IFSelect_ContextWrite& theCtx, IGESData_IGESWriter& theWriter) const override;
  // "Add <n> Comment Lines (Start Section)".
  Standard_EXPORT TCollection_AsciiString Label() const override;

  DEFINE_STANDARD_RTTI(IGESSelect_AddFileComment)

private:
  Handle(TColStd_HSequenceOfHAsciiString) myLines;
};

#endif
