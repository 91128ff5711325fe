/*
 * Keeps the views of a drawing with their origins and annotations, and maps view points onto the
 * sheet. Init makes sure that views and origins run in parallel, and ViewToDrawing relies on this
 * when it reads both with one index. Unit and size are not fields here but are looked up through
 * shared helpers on each call.
 */
#include <IGESDraw_Drawing.hxx>

#include <IGESDraw_ToolHelpers.hxx>
#include <Standard_DimensionMismatch.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDraw_Drawing, IGESData_IGESEntity)

IGESDraw_Drawing::IGESDraw_Drawing() {}

void IGESDraw_Drawing::Init(const Handle(IGESDraw_HArray1OfViewKindEntity)& theViews,
                            const Handle(TColgp_HArray1OfXY)&               theOrigins,
                            const Handle(IGESData_HArray1OfIGESEntity)&     theAnnotations)
{
  // The null test on the origins comes first so that Length() and Lower() are not called on a null
  // handle. Three views with two origins throw; with null views the origins are not examined at
  // all.
  if (!theViews.IsNull()
      && (theOrigins.IsNull() || theViews->Length() != theOrigins->Length() || theViews->Lower() != 1
          || theOrigins->Lower() != 1))
    throw Standard_DimensionMismatch("IGESDraw_Drawing : Init");
  if (!theAnnotations.IsNull() && theAnnotations->Lower() != 1)
    throw Standard_DimensionMismatch("IGESDraw_Drawing : Init");
  myViews       = theViews;
  // Stored even when the views are null; NbViews() counts the views alone and still gives 0.
  myOrigins     = theOrigins;
  myAnnotations = theAnnotations;
  InitTypeAndForm(404, 0);
}

Standard_Integer IGESDraw_Drawing::NbViews() const { return myViews.IsNull() ? 0 : myViews->Length(); }

Handle(IGESData_ViewKindEntity) IGESDraw_Drawing::ViewItem(const Standard_Integer theIndex) const
{
  return myViews->Value(theIndex);
}

gp_Pnt2d IGESDraw_Drawing::ViewOrigin(const Standard_Integer theIndex) const
{
  return gp_Pnt2d(myOrigins->Value(theIndex));
}

Standard_Integer IGESDraw_Drawing::NbAnnotations() const
{
  return myAnnotations.IsNull() ? 0 : myAnnotations->Length();
}

Handle(IGESData_IGESEntity) IGESDraw_Drawing::Annotation(const Standard_Integer theIndex) const
{
  return myAnnotations->Value(theIndex);
}

gp_XY IGESDraw_Drawing::ViewToDrawing(const Standard_Integer theIndex, const gp_XYZ& theViewPoint) const
{
  const gp_XY         anOrigin = myOrigins->Value(theIndex);
  const Standard_Real aScale   = IGESDraw_ToolHelpers::ViewScale(myViews->Value(theIndex));
  // Z is dropped. With origin (10, 20) and scale 0.5, the view point (4, 6, 9) lands at (10 + 2,
  // 20 + 3) = (12, 23).
  return gp_XY(anOrigin.X() + aScale * theViewPoint.X(), anOrigin.Y() + aScale * theViewPoint.Y());
}

Standard_Boolean IGESDraw_Drawing::DrawingUnit(Standard_Real& theValue) const
{
  return IGESDraw_ToolHelpers::DrawingUnit(*this, theValue);
}

Standard_Boolean IGESDraw_Drawing::DrawingSize(Standard_Real& theX, Standard_Real& theY) const
{
  return IGESDraw_ToolHelpers::DrawingSize(*this, theX, theY);
}
