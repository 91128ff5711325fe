/*
 * Edits the selected entities of the produced model in place. Performing hands each one to
 * removeEntityCurves, which descends through trimmed and bounded surfaces until it meets a curve
 * on surface or a boundary, and these are refilled through their own Init without the removed
 * curves. A Boolean travels back up to say whether something changed, and only then is the entity
 * traced.
 */
#include <IGESSelect_RemoveCurves.hxx>

#include <IFSelect_ContextModif.hxx>
#include <IGESBasic_HArray1OfHArray1OfIGESEntity.hxx>
#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESGeom_Boundary.hxx>
#include <IGESGeom_BoundedSurface.hxx>
#include <IGESGeom_CurveOnSurface.hxx>
#include <IGESGeom_TrimmedSurface.hxx>
#include <TColStd_HArray1OfInteger.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSelect_RemoveCurves, IGESSelect_ModelModifier)

namespace
{
// The preference code once one representation is gone: theGone is the
// code that prefers the removed one (it becomes 0), 3 ("both") becomes
// theKept.
Standard_Integer remainingPreference(const Standard_Integer thePref,
                                     const Standard_Integer theGone,
                                     const Standard_Integer theKept)
{
  // With theGone 1 and theKept 2, the codes 0, 1, 2, 3 become 0, 0, 2, 2.
  if (thePref == theGone)
    return 0;
  return thePref == 3 ? theKept : thePref;
}

Standard_Boolean removeEntityCurves(const Handle(Standard_Transient)& theEnt, const Standard_Boolean theUV);

Standard_Boolean removeCurveOnSurface(const Handle(IGESGeom_CurveOnSurface)& theCos, const Standard_Boolean theUV)
{
  Handle(IGESData_IGESEntity) aUV = theCos->CurveUV(), a3D = theCos->Curve3D();
  // With one curve missing, removing the other would leave the entity without a curve. The same
  // test makes a second run do nothing.
  if (aUV.IsNull() || a3D.IsNull())
    return Standard_False;
  Standard_Integer aPref = theCos->PreferenceMode();
  if (theUV)
  {
    aUV.Nullify();
    aPref = remainingPreference(aPref, 1, 2);
  }
  else
  {
    a3D.Nullify();
    aPref = remainingPreference(aPref, 2, 1);
  }
  // Nullify above cleared only local handles. The entity changes here, where Init takes the full
  // set of fields, so the creation mode and surface are passed back as read.
  theCos->Init(theCos->CreationMode(), theCos->Surface(), aUV, a3D, aPref);
  return Standard_True;
}

Standard_Boolean removeBoundary(const Handle(IGESGeom_Boundary)& theBound, const Standard_Boolean theUV)
{
  // The model-space curves of a boundary are required: they stay.
  const Standard_Integer aNb = theBound->NbModelSpaceCurves();
  if (!theUV || aNb == 0)
    return Standard_False;
  Handle(IGESData_HArray1OfIGESEntity)           aCurves = new IGESData_HArray1OfIGESEntity(1, aNb);
  Handle(TColStd_HArray1OfInteger)               aSenses = new TColStd_HArray1OfInteger(1, aNb);
  Handle(IGESBasic_HArray1OfHArray1OfIGESEntity) aParams = new IGESBasic_HArray1OfHArray1OfIGESEntity(1, aNb);
  Standard_Boolean                               aChanged   = Standard_False;
  Standard_Boolean                               aParamLeft = Standard_False;
  for (Standard_Integer k = 1; k <= aNb; ++k)
  {
    aSenses->SetValue(k, theBound->Sense(k));
    const Handle(IGESData_IGESEntity)          aCurve = theBound->ModelSpaceCurve(k);
    const Handle(IGESData_HArray1OfIGESEntity) aList  = theBound->ParameterCurves(k);
    aCurves->SetValue(k, aCurve);
    // An entry with both curves leaves its slot in aParams null, which is the removal. Of three
    // entries (3D and UV), (UV only), (3D only), just the second keeps its list, so aParamLeft is
    // true and the boundary type stays.
    if (!aCurve.IsNull() && !aList.IsNull())
      aChanged = Standard_True;
    else
    {
      aParams->SetValue(k, aList);
      aParamLeft = aParamLeft || !aList.IsNull();
    }
  }
  if (!aChanged)
    return Standard_False;
  // A boundary without parameter curves is of the model-space type.
  const Standard_Integer aType = aParamLeft ? theBound->BoundaryType() : 0;
  // The codes are swapped compared with a curve on surface: 2 is the parameter side here, so 3
  // becomes 1 and 2 becomes 0.
  theBound->Init(aType, remainingPreference(theBound->PreferenceType(), 2, 1), theBound->Surface(), aCurves, aSenses,
                 aParams);
  return Standard_True;
}

// A null entity, such as an absent contour, fails every cast and gives false.
Standard_Boolean removeEntityCurves(const Handle(Standard_Transient)& theEnt, const Standard_Boolean theUV)
{
  if (const Handle(IGESGeom_TrimmedSurface) aTrim = Handle(IGESGeom_TrimmedSurface)::DownCast(theEnt))
  {
    Standard_Boolean aChanged = removeEntityCurves(aTrim->OuterContour(), theUV);
    // The call stands left of the || so that an earlier change cannot short-circuit it and leave
    // later contours unstripped.
    for (Standard_Integer k = 1; k <= aTrim->NbInnerContours(); ++k)
      aChanged = removeEntityCurves(aTrim->InnerContour(k), theUV) || aChanged;
    return aChanged;
  }
  if (const Handle(IGESGeom_BoundedSurface) aSurf = Handle(IGESGeom_BoundedSurface)::DownCast(theEnt))
  {
    Standard_Boolean aChanged = Standard_False;
    for (Standard_Integer k = 1; k <= aSurf->NbBoundaries(); ++k)
      aChanged = removeEntityCurves(aSurf->Boundary(k), theUV) || aChanged;
    return aChanged;
  }
  if (const Handle(IGESGeom_CurveOnSurface) aCos = Handle(IGESGeom_CurveOnSurface)::DownCast(theEnt))
    return removeCurveOnSurface(aCos, theUV);
  if (const Handle(IGESGeom_Boundary) aBound = Handle(IGESGeom_Boundary)::DownCast(theEnt))
    return removeBoundary(aBound, theUV);
  return Standard_False;
}
} // namespace

IGESSelect_RemoveCurves::IGESSelect_RemoveCurves(const Standard_Boolean theUV)
    : IGESSelect_ModelModifier(Standard_True),
      myUV(theUV)
{
}

void IGESSelect_RemoveCurves::Performing(IFSelect_ContextModif& theCtx,
                                         const Handle(IGESData_IGESModel)&,
                                         Interface_CopyTool&) const
{
  // A curve on surface shared by two selected surfaces is stripped at the first visit; the second
  // finds nothing to remove there and is traced only if something else changed.
  for (theCtx.Start(); theCtx.More(); theCtx.Next())
    if (removeEntityCurves(theCtx.ValueResult(), myUV))
      theCtx.Trace("");
}

TCollection_AsciiString IGESSelect_RemoveCurves::Label() const
{
  return TCollection_AsciiString(myUV ? "Remove Curves UV on Face" : "Remove Curves 3D on Face");
}
