-- Sets up a PostgreSQL database as the shared VELARO archive of a clinic. Run by the administrator:
--   1. createdb velaro                      (as the role that is to own the archive's tables)
--   2. velaro-archive --server HOST --database velaro --user OWNER check
--                                           (creates the tables; the program's role cannot;
--                                           after an update, run it again: it adds the new schema steps)
--   3. psql -d velaro -f /usr/share/velaro/archive-setup.sql
--   4. for each surgeon: CREATE ROLE name LOGIN IN ROLE velaro_user;
--      and a password or certificate as the clinic's policy says; the program stores none (libpq's
--      ~/.pgpass serves).
-- The role velaro_user may read and add rows, never change or delete them; the tables' triggers refuse
-- that to every role besides. The author of every row is the login the server saw.
DO $$
BEGIN
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'velaro_user') THEN
    CREATE ROLE velaro_user NOLOGIN;
  END IF;
  EXECUTE format('GRANT CONNECT ON DATABASE %I TO velaro_user', current_database());
END
$$;
REVOKE ALL ON SCHEMA public FROM PUBLIC;
GRANT USAGE ON SCHEMA public TO velaro_user;
REVOKE ALL ON ALL TABLES IN SCHEMA public FROM PUBLIC;
GRANT SELECT, INSERT ON ALL TABLES IN SCHEMA public TO velaro_user;
GRANT USAGE ON ALL SEQUENCES IN SCHEMA public TO velaro_user;
