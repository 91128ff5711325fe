// The cases of the IGESGeom package, in case order (the class names in
// character-code order): the position of an entity class here is its case
// number in the protocol and the modules.
#ifndef IGESGeom_ToolTable_HeaderFile
#define IGESGeom_ToolTable_HeaderFile

#include <IGESData_ToolHelpers.hxx>
#include <IGESGeom_ToolBSplineCurve.hxx>
#include <IGESGeom_ToolBSplineSurface.hxx>
#include <IGESGeom_ToolBoundary.hxx>
#include <IGESGeom_ToolBoundedSurface.hxx>
#include <IGESGeom_ToolCircularArc.hxx>
#include <IGESGeom_ToolCompositeCurve.hxx>
#include <IGESGeom_ToolConicArc.hxx>
#include <IGESGeom_ToolCopiousData.hxx>
#include <IGESGeom_ToolCurveOnSurface.hxx>
#include <IGESGeom_ToolDirection.hxx>
#include <IGESGeom_ToolFlash.hxx>
#include <IGESGeom_ToolLine.hxx>
#include <IGESGeom_ToolOffsetCurve.hxx>
#include <IGESGeom_ToolOffsetSurface.hxx>
#include <IGESGeom_ToolPlane.hxx>
#include <IGESGeom_ToolPoint.hxx>
#include <IGESGeom_ToolRuledSurface.hxx>
#include <IGESGeom_ToolSplineCurve.hxx>
#include <IGESGeom_ToolSplineSurface.hxx>
#include <IGESGeom_ToolSurfaceOfRevolution.hxx>
#include <IGESGeom_ToolTabulatedCylinder.hxx>
#include <IGESGeom_ToolTransformationMatrix.hxx>
#include <IGESGeom_ToolTrimmedSurface.hxx>

namespace IGESGeom_ToolDetail {
// The default answer, kept for an entity class on which HasDisplaySymbol() cannot be called. The
// unnamed second parameter is there only to let the specialisation below compete.
template <class E, class = void> struct HasDisplaySymbol : std::false_type
{};
// Chosen when HasDisplaySymbol() can be called on a const E. Otherwise the substitution fails
// without an error and the default above stands. The call is never run: declval and decltype look
// at types alone, so no entity is needed. A member that is not const would not be found.
template <class E>
struct HasDisplaySymbol<E, std::void_t<decltype(std::declval<const E&>().HasDisplaySymbol())>> : std::true_type
{};
// The same pair of templates for HasSymbolAttach(), kept apart from the first because a class may
// have either member without the other.
template <class E, class = void> struct HasSymbolAttach : std::false_type
{};
template <class E>
struct HasSymbolAttach<E, std::void_t<decltype(std::declval<const E&>().HasSymbolAttach())>> : std::true_type
{};
} // namespace IGESGeom_ToolDetail

// Pairs each entity class with its Tool; all the data is in the order of the base's arguments.
// Putting in, removing or moving a pair shifts the case number of those after it, so the protocol
// and the modules must change with it. Character-code order puts capitals before small letters:
// BSplineCurve and BSplineSurface come before Boundary, since 'S' sorts before 'o'. IGESGeom_Plane
// is thus fifteenth and IGESGeom_Point sixteenth.
class IGESGeom_ToolTable
    : public IGESData_ToolTable<IGESData_ToolCase<IGESGeom_BSplineCurve, IGESGeom_ToolBSplineCurve>,
                                IGESData_ToolCase<IGESGeom_BSplineSurface, IGESGeom_ToolBSplineSurface>,
                                IGESData_ToolCase<IGESGeom_Boundary, IGESGeom_ToolBoundary>,
                                IGESData_ToolCase<IGESGeom_BoundedSurface, IGESGeom_ToolBoundedSurface>,
                                IGESData_ToolCase<IGESGeom_CircularArc, IGESGeom_ToolCircularArc>,
                                IGESData_ToolCase<IGESGeom_CompositeCurve, IGESGeom_ToolCompositeCurve>,
                                IGESData_ToolCase<IGESGeom_ConicArc, IGESGeom_ToolConicArc>,
                                IGESData_ToolCase<IGESGeom_CopiousData, IGESGeom_ToolCopiousData>,
                                IGESData_ToolCase<IGESGeom_CurveOnSurface, IGESGeom_ToolCurveOnSurface>,
                                IGESData_ToolCase<IGESGeom_Direction, IGESGeom_ToolDirection>,
                                IGESData_ToolCase<IGESGeom_Flash, IGESGeom_ToolFlash>,
                                IGESData_ToolCase<IGESGeom_Line, IGESGeom_ToolLine>,
                                IGESData_ToolCase<IGESGeom_OffsetCurve, IGESGeom_ToolOffsetCurve>,
                                IGESData_ToolCase<IGESGeom_OffsetSurface, IGESGeom_ToolOffsetSurface>,
                                IGESData_ToolCase<IGESGeom_Plane, IGESGeom_ToolPlane>,
                                IGESData_ToolCase<IGESGeom_Point, IGESGeom_ToolPoint>,
                                IGESData_ToolCase<IGESGeom_RuledSurface, IGESGeom_ToolRuledSurface>,
                                IGESData_ToolCase<IGESGeom_SplineCurve, IGESGeom_ToolSplineCurve>,
                                IGESData_ToolCase<IGESGeom_SplineSurface, IGESGeom_ToolSplineSurface>,
                                IGESData_ToolCase<IGESGeom_SurfaceOfRevolution, IGESGeom_ToolSurfaceOfRevolution>,
                                IGESData_ToolCase<IGESGeom_TabulatedCylinder, IGESGeom_ToolTabulatedCylinder>,
                                IGESData_ToolCase<IGESGeom_TransformationMatrix, IGESGeom_ToolTransformationMatrix>,
                                IGESData_ToolCase<IGESGeom_TrimmedSurface, IGESGeom_ToolTrimmedSurface>>
{
public:
  // True when the entity of case theCN carries a display symbol (a point)
  // or a symbol attach (a plane).
  static Standard_Boolean HasSymbol(const Standard_Integer theCN, const Handle(Standard_Transient)& theEnt)
  {
    // Stays false unless the lambda sets it: an entity of another class, or a class with neither
    // member, ends with this value.
    Standard_Boolean aRes = Standard_False;
    // The lambda is generic because theCase has a different type for each pair of the table; the
    // answer comes out through aRes, captured by reference.
    Apply(theCN, [&](auto theCase) {
      typedef typename decltype(theCase)::Entity anEntity;
      // DownCast gives null both for a null theEnt and for an entity that is not of the class of
      // this case, so a case number that does not match the entity answers false instead of
      // calling a member on the wrong type.
      const Standard_Handle<anEntity>            aTyped = Standard_Handle<anEntity>::DownCast(theEnt);
      if (aTyped.IsNull())
        return;
      // Must be if constexpr: with a plain if the call would still be compiled for classes that
      // lack the member, and the table would not build.
      if constexpr (IGESGeom_ToolDetail::HasDisplaySymbol<anEntity>::value)
        aRes = aTyped->HasDisplaySymbol();
      // Not an else branch: for a class with both members, this answer would replace the one
      // above.
      if constexpr (IGESGeom_ToolDetail::HasSymbolAttach<anEntity>::value)
        aRes = aTyped->HasSymbolAttach();
    });
    return aRes;
  }
};

#endif
