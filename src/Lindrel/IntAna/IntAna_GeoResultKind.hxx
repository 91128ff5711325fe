// Kind of the result of a closed-form intersection of two elementary
// surfaces (IntAna_QuadQuadGeo).
#ifndef IntAna_GeoResultKind_HeaderFile
#define IntAna_GeoResultKind_HeaderFile

enum IntAna_GeoResultKind
{
  IntAna_GeoPoints,          // isolated points
  IntAna_GeoLines,           // lines
  IntAna_GeoCircles,         // circles
  IntAna_GeoPointAndCircle,  // one point and one circle
  IntAna_GeoEllipses,        // ellipses
  IntAna_GeoParabola,        // one parabola
  IntAna_GeoHyperbolas,      // one hyperbola, as its two branches
  IntAna_GeoEmpty,           // no intersection
  IntAna_GeoSameSurface,     // the two surfaces coincide
  IntAna_GeoNotElementary    // not computed in closed form
};

#endif
