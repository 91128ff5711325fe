// How a solution stands to a circle or line argument of a constrained
// circle or line problem.  Numbered 0 to 4; the last is never given by a
// caller and marks an argument that is a point.
#ifndef GccEnt_Position_HeaderFile
#define GccEnt_Position_HeaderFile

enum GccEnt_Position
{
  GccEnt_unqualified, // any position
  GccEnt_enclosing,   // the solution encloses the argument
  GccEnt_enclosed,    // the solution lies inside the argument (left of a line)
  GccEnt_outside,     // solution and argument outside each other (right of a line)
  GccEnt_noqualifier  // a point argument
};

#endif
