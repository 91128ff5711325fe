/*
 * Both constructors hand over to the shared approximation template: the first wraps the curve in
 * an adaptor, the second passes the caller's adaptor on as it is.
 */
#include <GeomConvert_ApproxCurve.hxx>

#include <GeomAdaptor_HCurve.hxx>

// The header declares this instantiation extern, so other units that include it emit no code of
// their own; without this definition their calls to the template's members would not link.
template class GeomConvert_GenApproxCurve<GeomConvert_ApproxCurveTraits>;

GeomConvert_ApproxCurve::GeomConvert_ApproxCurve(const Handle(Geom_Curve)& theCurve, const Standard_Real theTol3d,
                                                 const GeomAbs_Shape theOrder, const Standard_Integer theMaxSegments,
                                                 const Standard_Integer theMaxDegree)
    : GeomConvert_GenApproxCurve(new GeomAdaptor_HCurve(theCurve), theTol3d, theOrder, theMaxSegments, theMaxDegree)
{
}

GeomConvert_ApproxCurve::GeomConvert_ApproxCurve(const Handle(Adaptor3d_HCurve)& theCurve,
                                                 const Standard_Real theTol3d, const GeomAbs_Shape theOrder,
                                                 const Standard_Integer theMaxSegments,
                                                 const Standard_Integer theMaxDegree)
    : GeomConvert_GenApproxCurve(theCurve, theTol3d, theOrder, theMaxSegments, theMaxDegree)
{
}
