/*
 * Keeps an ordered list of texts and, when the modifier is performed, sends them one by one to the
 * IGES writer as start lines. The list is created with the object and emptied in place, so the
 * methods use it without a null test.
 */
#include <IGESSelect_AddFileComment.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSelect_AddFileComment, IGESSelect_FileModifier)

IGESSelect_AddFileComment::IGESSelect_AddFileComment() : myLines(new TColStd_HSequenceOfHAsciiString()) {}

void IGESSelect_AddFileComment::Clear()
{
  myLines->Clear();
}

void IGESSelect_AddFileComment::AddLine(const Standard_CString theLine)
{
  myLines->Append(new TCollection_HAsciiString(theLine));
}

// A null list adds nothing and is not an error.
void IGESSelect_AddFileComment::AddLines(const Handle(TColStd_HSequenceOfHAsciiString)& theLines)
{
  if (!theLines.IsNull())
    myLines->Append(theLines);
}

Standard_Integer IGESSelect_AddFileComment::NbLines() const
{
  return myLines->Length();
}

Standard_CString IGESSelect_AddFileComment::Line(const Standard_Integer theNum) const
{
  return myLines->Value(theNum)->ToCString();
}

// The sequence counts from 1; sending in that order keeps the lines as they were added.
void IGESSelect_AddFileComment::Perform(IFSelect_ContextWrite&, IGESData_IGESWriter& theWriter) const
{
  for (Standard_Integer i = 1; i <= myLines->Length(); ++i)
    theWriter.SendStartLine(myLines->Value(i)->ToCString());
}

TCollection_AsciiString IGESSelect_AddFileComment::Label() const
{
  return TCollection_AsciiString("Add ") + TCollection_AsciiString(NbLines()) + " Comment Lines (Start Section)";
}
