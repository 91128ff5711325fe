// Which extrema of the distance a point/surface solver looks for.
#ifndef Extrema_ExtFlag_HeaderFile
#define Extrema_ExtFlag_HeaderFile

enum Extrema_ExtFlag
{
  Extrema_SeekMinimum = 0,
  Extrema_SeekMaximum = 1,
  Extrema_SeekBoth    = 2 // the default
};

#endif
