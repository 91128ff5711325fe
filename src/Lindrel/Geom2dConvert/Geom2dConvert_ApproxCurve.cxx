/*
 * Instantiates the shared approximation template for plane curves and gives it two constructors,
 * which differ only in how they supply the adaptor that the base class works on.
 */
#include <Geom2dConvert_ApproxCurve.hxx>

#include <Geom2dAdaptor_HCurve.hxx>

// Matches the extern template declaration in the header, which stops including files from
// instantiating the class themselves; without this line their links would fail.
template class GeomConvert_GenApproxCurve<Geom2dConvert_ApproxCurveTraits>;

// The base class takes an adaptor, so the curve is wrapped in a new one, held by handle.
Geom2dConvert_ApproxCurve::Geom2dConvert_ApproxCurve(const Handle(Geom2d_Curve)& theCurve,
                                                     const Standard_Real theTol2d, const GeomAbs_Shape theOrder,
                                                     const Standard_Integer theMaxSegments,
                                                     const Standard_Integer theMaxDegree)
    : GeomConvert_GenApproxCurve(new Geom2dAdaptor_HCurve(theCurve), theTol2d, theOrder, theMaxSegments,
                                 theMaxDegree)
{
}

Geom2dConvert_ApproxCurve::Geom2dConvert_ApproxCurve(const Handle(Adaptor2d_HCurve2d)& theCurve,
                                                     const Standard_Real theTol2d, const GeomAbs_Shape theOrder,
                                                     const Standard_Integer theMaxSegments,
                                                     const Standard_Integer theMaxDegree)
    : GeomConvert_GenApproxCurve(theCurve, theTol2d, theOrder, theMaxSegments, theMaxDegree)
{
}
