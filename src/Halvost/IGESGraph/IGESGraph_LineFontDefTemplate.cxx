/*
 * Holds the four parameters of a template line font as given; until Init runs the numbers are zero
 * and the template is null.
 */
#include <IGESGraph_LineFontDefTemplate.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGraph_LineFontDefTemplate, IGESData_LineFontEntity)

IGESGraph_LineFontDefTemplate::IGESGraph_LineFontDefTemplate() : myOrientation(0), myDistance(0.0), myScale(0.0) {}

void IGESGraph_LineFontDefTemplate::Init(const Standard_Integer                theOrientation,
                                         const Handle(IGESBasic_SubfigureDef)& theTemplate,
                                         const Standard_Real                   theDistance,
                                         const Standard_Real                   theScale)
{
  myOrientation = theOrientation;
  // The handle shares the subfigure definition with its other users, so a change made to it shows
  // here too.
  myTemplate    = theTemplate;
  myDistance    = theDistance;
  myScale       = theScale;
  InitTypeAndForm(304, 1);
}
