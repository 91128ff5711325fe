/*
 * Holds two points and keeps the extent of the line in the form number instead of a field of its
 * own.
 */
#include <IGESGeom_Line.hxx>

#include <IGESGeom_ToolHelpers.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGeom_Line, IGESData_IGESEntity)

IGESGeom_Line::IGESGeom_Line()
    : myStart(0.0, 0.0, 0.0)
    , myEnd(0.0, 0.0, 0.0)
{}

void IGESGeom_Line::Init(const gp_XYZ& theStart, const gp_XYZ& theEnd)
{
  myStart = theStart;
  myEnd   = theEnd;
  // Form 0 is set each time, so SetInfinite has to follow Init; an extent chosen earlier is lost.
  InitTypeAndForm(110, 0);
}

void IGESGeom_Line::SetInfinite(const Standard_Integer theStatus)
{
  if (theStatus >= 0 && theStatus <= 2)
    InitTypeAndForm(110, theStatus);
}

gp_Pnt IGESGeom_Line::TransformedStartPoint() const
{
  return gp_Pnt(IGESGeom_ToolHelpers::TransformedPoint(*this, myStart));
}

gp_Pnt IGESGeom_Line::TransformedEndPoint() const
{
  return gp_Pnt(IGESGeom_ToolHelpers::TransformedPoint(*this, myEnd));
}
