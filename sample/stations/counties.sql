-- The county and station database of the sample installation: one row per
-- county with the point the climate tools generate its climate for.
CREATE TABLE climates2015counties (
  state TEXT NOT NULL,
  station TEXT NOT NULL,
  lat REAL NOT NULL,
  longitude REAL NOT NULL
);
INSERT INTO climates2015counties VALUES
  ('IN', 'Tippecanoe', 40.39, -86.86),
  ('IN', 'Howard', 40.48, -86.13),
  ('IN', 'Monroe', 39.16, -86.52),
  ('IN', 'St. Joseph', 41.62, -86.29),
  ('IA', 'Story', 42.036, -93.465),
  ('IA', 'Polk', 41.68, -93.57),
  ('IA', 'Black Hawk', 42.47, -92.31),
  ('NE', 'Lancaster', 40.78, -96.69),
  ('NE', 'Cherry', 42.55, -101.12);
